// The recorder edition's snap shapes and full screen from a page: lines 1, 2, 3 and line 1 again
// keep their order, the shapes are drawn in the snap-drawing mode with label cells 7 pixels wide,
// and the instance's full screen on a 640 x 360 screen takes clicks and Esc but no drags.

var selected = [];
function GetSelectWndInfo(text) { selected.push(Number(/<SelectWnd>(\d+)<\/SelectWnd>/.exec(text)[1])); }
function MouseEvent(text) { throw new Error('the recorder edition posts no mouse text: ' + text); }

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
function colour(c) { return '<color><r>' + c[0] + '</r><g>' + c[1] + '</g><b>' + c[2] + '</b></color>'; }
function pos(name, x, y) { return '<' + name + '><x>' + x + '</x><y>' + y + '</y></' + name + '>'; }
function point(x, y) { return '<point><x>' + x + '</x><y>' + y + '</y></point>'; }
function line(id, c, y) {
  return '<SnapLine><id>' + id + '</id><LineTypeEx>0</LineTypeEx>' + colour(c) + pos('StartPos', 0.0625, y) +
         pos('EndPos', 0.4375, y) + '</SnapLine>';
}
function lineIds() {
  var ids = [], pattern = /<SnapLine><id>(\d+)<\/id>/g, match;
  var text = plugin.LBR_GetSnapLineInfo();
  while ((match = pattern.exec(text)) !== null) ids.push(Number(match[1]));
  return ids;
}

setScreen(640, 360);
var plugin = embed({bundle: 'RecorderPlugin', wndtype: '1', playmode: 'snapdraw', width: 704, height: 576});
assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=704&h=576', 'user:secret', 0, '', ''), 0);

// Line 1 set again with another colour keeps its place.
var first = [200, 100, 50], second = [60, 180, 90], third = [70, 90, 210], again = [210, 170, 60];
assertEqual(plugin.LBR_SetSnapLineInfo(declaration + '<SnapLineList>' + line(1, first, 0.125) +
                                       line(2, second, 0.25) + line(3, third, 0.375) + '</SnapLineList>'), 0);
assertEqual(plugin.LBR_SetSnapLineInfo(declaration + '<SnapLineList>' + line(1, again, 0.125) + '</SnapLineList>'), 0);
assertEqual(lineIds().join(), '1,2,3');
assert(plugin.LBR_GetSnapLineInfo().indexOf(colour(again)) >= 0, 'line 1 took its new colour');

// A rectangle labelled ABCD: its label sits in a box 28 pixels wide around the mean of its corners
// and closing copy, (246, 201).
assertEqual(plugin.LBR_SetSnapPolygonInfo(declaration + '<SnapPolygonList><SnapPolygon><id>1</id>' +
    '<polygonType>0</polygonType><Tips>ABCD</Tips>' + colour([90, 60, 200]) + '<isClosed>true</isClosed><pointList>' +
    point(0.25, 0.25) + point(0.5, 0.25) + point(0.5, 0.5) + point(0.25, 0.5) + '</pointList></SnapPolygon>' +
    '</SnapPolygonList>'), 0);

var image = null;
function anyIn(left, right, top, bottom, c) { return colourIn(image, left, right, top, bottom, c); }
var yellow = [255, 255, 0];
var labelTop = 201, labelBottom = 216;
waitFor(function () {
  runLoop(0.1);
  image = snapshot(plugin, 'recorder-snap-shapes.png');
  return anyIn(232, 260, labelTop, labelBottom, yellow) && anyIn(174, 178, 70, 74, again);
}, 5);
[[176, 72, again], [176, 144, second], [176, 216, third]].forEach(function (e) {
  assert(anyIn(e[0] - 2, e[0] + 2, e[1] - 2, e[1] + 2, e[2]), 'line at ' + e[0] + ',' + e[1]);
});
assert(anyIn(232, 260, labelTop, labelBottom, yellow), 'the label within 14 pixels of its anchor');
assert(!anyIn(212, 229, labelTop, labelBottom, yellow), 'nothing where 10-pixel cells would put the label');
assert(!anyIn(263, 280, labelTop, labelBottom, yellow), 'nothing right of the 28-pixel box');

// Keys and the mouse in the plug-in area tell the page nothing (MouseEvent throws).
[53, 27].forEach(function (code) { sendEvent(plugin, {type: 'keyDown', keyCode: code}); });
sendEvent(plugin, {type: 'mouseMoved', x: 100, y: 100});

// The instance's full screen of a 2 x 2 grid of four playing windows.
plugin.StopRealPlayAll();
plugin.LBR_SetPlayModeType(0);
plugin.LBR_ArrangeWindow(2);
for (var i = 0; i < 4; ++i) {
  assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=320&h=240', 'user:secret', i, '', ''), 0);
}
assertEqual(plugin.LBR_FullScreenDisplay(true), 0);
assertEqual(plugin.LBR_FullScreenDisplay(true), -1, 'on twice');
assertEqual(monitorCount(), 1);

// A click selects the window under it (y from the bottom of the screen).
selected = [];
sendWindowEvent({type: 'leftMouseDown', x: 480, y: 90, clicks: 1});
sendWindowEvent({type: 'leftMouseUp', x: 480, y: 90, clicks: 1});
assertEqual(selected.join(), '3');

// A drag reaches no window: the zoom of window 0 asks the engine for no region.
assertEqual(plugin.LBR_EnableZoom(0, 0), 0);
engine.clearCalls();
sendWindowEvent({type: 'leftMouseDown', x: 20, y: 340, clicks: 1});
sendWindowEvent({type: 'leftMouseDragged', x: 300, y: 200});
sendWindowEvent({type: 'leftMouseUp', x: 300, y: 200, clicks: 1});
assert(engine.calls().every(function (call) { return call.indexOf('MX_SetDisplayRegion(') < 0; }),
       'the drag zoomed nothing');
assertEqual(selected.join(), '3,0', 'the press selected window 0');

// Esc leaves.
sendWindowEvent({type: 'keyDown', keyCode: 53});
assertEqual(monitorCount(), 0);
assertEqual(plugin.LBR_FullScreenDisplay(false), -1, 'Esc left the full screen');
assertEqual(plugin.LBR_FullScreenDisplay(true), 0);
assertEqual(plugin.LBR_FullScreenDisplay(false), 0);

plugin.StopRealPlayAll();
