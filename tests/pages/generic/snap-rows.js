// The generic edition's snap methods from a page: a polygon built by clicks in play mode 9 and
// closed by a right click, read back without its closing copy; a line text taken in rectangle mode
// and read back without colour; clearing; and the draw modes outside -1 to 2.

function GetSelectWndInfo() {}

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
var plugin = embed({bundle: 'StandardPlugin', width: 640, height: 480});
plugin.LBR_ArrangeWindow(1);
assertEqual(plugin.LBR_SetPlayModeType(9), 0);
assertEqual(plugin.LBR_SetSnapPolygonInfo(declaration +
    '<SnapPolygonList><SnapPolygon><id>4</id><polygonType>1</polygonType><pointList/></SnapPolygon>' +
    '</SnapPolygonList>'), 0);
assertEqual(plugin.LBR_SetSnapDrawMode(0, 2), 0);
[[64, 48], [320, 48], [320, 240], [64, 240]].forEach(function (corner) {
  sendEvent(plugin, {type: 'mouseDown', x: corner[0], y: corner[1], clicks: 1});
  sendEvent(plugin, {type: 'mouseUp', x: corner[0], y: corner[1], clicks: 1});
});
sendEvent(plugin, {type: 'mouseDown', x: 500, y: 400, button: 1, clicks: 1});
sendEvent(plugin, {type: 'mouseUp', x: 500, y: 400, button: 1, clicks: 1});
function point(x, y) { return '<point><x>' + x + '</x><y>' + y + '</y></point>'; }
assertEqual(plugin.LBR_GetSnapPolygonInfo(), declaration +
    '<SnapPolygonList><SnapPolygon><id>4</id><polygonType>1</polygonType><color><r>0</r><g>0</g><b>0</b></color>' +
    '<tips/><isClosed>true</isClosed><pointList>' + point('0.100000', '0.100000') + point('0.500000', '0.100000') +
    point('0.500000', '0.500000') + point('0.100000', '0.500000') + '</pointList></SnapPolygon></SnapPolygonList>',
    'closed by the right click');

assertEqual(plugin.LBR_SetSnapDrawMode(0, 1), 0);
assertEqual(plugin.LBR_SetSnapLineInfo(declaration + '<SnapLineList><SnapLine><id>2</id><LineType>5</LineType>' +
    '<color><r>9</r><g>9</g><b>9</b></color><Tips>gate</Tips><StartPos><x>0.25</x><y>0.5</y></StartPos>' +
    '<EndPos><x>0.75</x><y>0.5</y></EndPos></SnapLine></SnapLineList>'), 0, 'taken in rectangle mode');
assertEqual(plugin.LBR_GetSnapLineInfo(), declaration + '<SnapLineList><SnapLine><id>2</id><LineType>5</LineType>' +
    '<tips>gate</tips><StartPos><x>0.250000</x><y>0.500000</y></StartPos><EndPos><x>0.750000</x><y>0.500000</y>' +
    '</EndPos></SnapLine></SnapLineList>');
assertEqual(plugin.LBR_SetSnapLineInfo(''), -1);
assertEqual(plugin.LBR_GetLastError(), 5, 'an empty text');

assertEqual(plugin.LBR_ClearSnapInfo(4), 0);
assertEqual(plugin.LBR_GetSnapLineInfo(), declaration + '<SnapLineList/>');
assertEqual(plugin.LBR_GetSnapPolygonInfo(), declaration + '<SnapPolygonList/>');
assertEqual(plugin.LBR_SetSnapDrawMode(0, 3), 0, 'no pick mode: none');
assertEqual(plugin.LBR_SetSnapDrawMode(64, 0), -1);
assertEqual(plugin.LBR_GetLastError(), 5, 'no window 64');
