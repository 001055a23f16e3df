// The other snap methods of window 0 over a 704 x 576 picture: a search region clicked in the normal
// mode, a snap point, the people-counting lines the engine sends, picks in the detection-line mode,
// and the page's bad input.

var events = [];
function PluginEventHandler(type, first, second) { events.push([type, first, second].join(',')); }
function MouseEvent(text) {}
function GetSelectWndInfo(text) {}
function takeEvents() { return events.splice(0, events.length); }

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
var plugin = embed({ wndtype: '1', playmode: 'normal', width: 704, height: 576 });
assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=704&h=576', 'user:secret', 0, '', ''), 0);

function send(type, x, y, button) { sendEvent(plugin, { type: type, x: x, y: y, button: button || 0, clicks: 1 }); }
function click(x, y, button) {
  send('mouseDown', x, y, button);
  send('mouseUp', x, y, button);
}
function lastError() { return plugin.LBR_GetLastError(); }

// A search region of four points: the fourth release tells the page.
assertEqual(plugin.LBR_SetPlaybackDrawType(0, 4), 0);
var corners = [[176, 144], [528, 144], [528, 432], [176, 432]];
corners.forEach(function (p, index) {
  click(p[0], p[1]);
  assertEqual(takeEvents().join(' '), index === 3 ? '69,0,0' : '', 'after point ' + (index + 1));
});
var region = plugin.LBR_GetDrawLineInfo(0);
assert(region.indexOf('<RegionType>FieldDetection</RegionType>') >= 0, region);
assert(region.indexOf('<RegionCoordinates><positionX>0.750000</positionX><positionY>0.750000</positionY>' +
                      '</RegionCoordinates><RegionCoordinates><positionX>0.250000</positionX>' +
                      '<positionY>0.750000</positionY></RegionCoordinates></RegionCoordinatesList>') >= 0, region);
assertEqual(plugin.LBR_ClearDrawLineInfo(0), 0);
assert(plugin.LBR_GetDrawLineInfo(0).indexOf('<RegionCoordinatesList/>') >= 0, 'cleared');
click(176, 144);
assertEqual(takeEvents().join(' '), '', 'the clicks draw no region once cleared');

// A snap point placed by a click in point mode 1.
assertEqual(plugin.LBR_SetPlayModeType(6), 0);
assertEqual(plugin.LBR_SetSnapPointInfo(0, declaration + '<SnapPointList><mode>1</mode><maxPointNum>1</maxPointNum>' +
    '<SnapPoint><id>1</id><color><r>90</r><g>60</g><b>200</b></color><type>1</type><position><positionX>0.1' +
    '</positionX><positionY>0.1</positionY></position></SnapPoint></SnapPointList>'), 0);
assertEqual(plugin.LBR_SetSnapDrawMode(0, 5), 0);
click(264, 432);
var points = plugin.LBR_GetSnapPointInfo(0);
assert(points.indexOf('<positionX>0.375000</positionX><positionY>0.750000</positionY>') >= 0, points);

// People counting: a selected count line whose parallel lines show the engine's lengths, in cyan.
assertEqual(plugin.LBR_SetSnapLineInfo(declaration + '<SnapLineList><SnapLine><id>3</id><LineTypeEx>4</LineTypeEx>' +
    '<LineSelected>true</LineSelected><color><r>90</r><g>160</g><b>110</b></color>' +
    '<StartPos><x>0.25</x><y>0.5</y></StartPos><EndPos><x>0.75</x><y>0.5</y></EndPos>' +
    '<CountWidth>0.375</CountWidth><PDCShowMark>true</PDCShowMark></SnapLine></SnapLineList>'), 0);
assertEqual(plugin.LBR_EnablePDC(0, 1), 0);
var registered = engine.calls().filter(function (call) { return call.indexOf('MX_RegAdditionFun(') === 0; });
assertEqual(registered.length, 1, registered.join(' '));
var play = parseInt(registered[0].substring('MX_RegAdditionFun('.length), 10);
// Sixteen lengths in thousandths, 32-bit little-endian: 200 for the first eight.
var bytes = [];
for (var i = 0; i < 16; ++i) bytes.push(i < 8 ? 200 : 0, 0, 0, 0);
var image = null;
function cyanPixels() {
  runLoop(0.1);
  image = snapshot(plugin, 'camera-snap-counting.png');
  var count = 0;
  for (var y = 200; y < 376; y += 1) {
    for (var x = 176; x < 528; x += 2) {
      var p = readPixel(image, x, y);
      if (p.red === 0 && p.green === 240 && p.blue === 240) ++count;
    }
  }
  return count;
}
assertEqual(cyanPixels(), 0, 'no parallel lines before data');
assertEqual(engine.injectAdditionData(play, 2049, bytes), 0);
engine.waitIdle();
assert(waitFor(function () { return cyanPixels() > 0; }, 5), 'the parallel lines show');
assertEqual(plugin.LBR_EnablePDC(0, 0), -1, 'switching off answers -1');

// Detection lines: a pick tells the page of a rectangle, not of a line.
assertEqual(plugin.LBR_SetPlayModeType(8), 0);
assertEqual(plugin.LBR_SetSnapPolygonInfo(declaration + '<SnapPolygonList><SnapPolygon><id>4</id>' +
    '<polygonType>0</polygonType><isClosed>true</isClosed><pointList><point><x>0.625</x><y>0.125</y></point>' +
    '<point><x>0.875</x><y>0.125</y></point><point><x>0.875</x><y>0.375</y></point><point><x>0.625</x>' +
    '<y>0.375</y></point></pointList></SnapPolygon></SnapPolygonList>'), 0);
assertEqual(plugin.LBR_SetSnapDrawMode(0, 3), 0);
click(352, 288);
assertEqual(takeEvents().join(' '), '', 'a line picked in mode 8');
click(528, 144);
assertEqual(takeEvents().join(' '), '68,4,0');

// Bad input.
[64, -1].forEach(function (window) {
  assertEqual(plugin.LBR_SetSnapDrawMode(window, 3), -1);
  assertEqual(lastError(), 5);
  assertEqual(plugin.LBR_GetSnapPointInfo(window), null);
  assertEqual(lastError(), 5);
  assertEqual(plugin.LBR_SetPlaybackDrawType(window, 4), -1);
  assertEqual(lastError(), 5);
});
assertEqual(plugin.LBR_SetSnapLineInfo(''), -1);
assertEqual(lastError(), 5);
assertEqual(plugin.LBR_SetSnapPolygonInfo(''), -1);
assertEqual(lastError(), 5);
assertEqual(plugin.LBR_SetSnapLineInfo('<SnapLineList><SnapLine>'), -1);
assertEqual(lastError(), 22);
assertEqual(plugin.LBR_SetSnapPolygonInfo(declaration + '<MotionDetection/>'), -1);
assertEqual(lastError(), 23);
assertEqual(plugin.LBR_ClearSnapInfo(-1), -1);
assert(plugin.LBR_GetSnapPolygonInfo().indexOf('<id>4</id>') >= 0, 'nothing cleared');
destroy(plugin);
