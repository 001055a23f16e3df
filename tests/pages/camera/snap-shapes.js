// Snap shapes of window 0 in the snap-drawing mode over a 704 x 576 picture: the page hands over a
// line, an open break line, a closed rectangle and an open polygon; the user finishes the break
// line, draws the polygon and drags the rectangle; the picture shows each shape where its text puts
// it, and the texts come back with the user's points. The shape colours have no channel at 0 or 255,
// so the test pattern never shows them.

var events = [];
var onEvent = function (type) {};
function PluginEventHandler(type, first, second) {
  events.push([type, first, second].join(','));
  onEvent(type);
}
function MouseEvent(text) {}
function GetSelectWndInfo(text) {}
function takeEvents() { return events.splice(0, events.length); }

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
var plugin = embed({ wndtype: '1', playmode: 'snapdraw', width: 704, height: 576 });
assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=704&h=576', 'user:secret', 0, '', ''), 0);

function colour(c) { return '<color><r>' + c[0] + '</r><g>' + c[1] + '</g><b>' + c[2] + '</b></color>'; }
function point(x, y) { return '<point><x>' + x + '</x><y>' + y + '</y></point>'; }
function pos(name, x, y) { return '<' + name + '><x>' + x + '</x><y>' + y + '</y></' + name + '>'; }

var lineColour = [200, 100, 50], breakColour = [60, 180, 90];
var rectangleColour = [70, 90, 210], polygonColour = [210, 170, 60];
assertEqual(plugin.LBR_SetSnapLineInfo(declaration + '<SnapLineList>' +
    '<SnapLine><id>1</id><LineTypeEx>0</LineTypeEx>' + colour(lineColour) + pos('StartPos', 0.0625, 0.125) +
    pos('EndPos', 0.4375, 0.125) + '</SnapLine>' +
    '<SnapLine><id>2</id><LineTypeEx>2</LineTypeEx><LineSelected>true</LineSelected>' + colour(breakColour) +
    pos('StartPos', 0.125, 0.25) + pos('EndPos', 0.125, 0.25) +
    '<BreakLine><isClosed>false</isClosed><MinClosed>2</MinClosed><PointNumMax>5</PointNumMax><pointList>' +
    point(0.125, 0.25) + '</pointList></BreakLine></SnapLine></SnapLineList>'), 0);
assertEqual(plugin.LBR_SetSnapPolygonInfo(declaration + '<SnapPolygonList>' +
    '<SnapPolygon><id>1</id><polygonType>0</polygonType>' + colour(rectangleColour) +
    '<isClosed>true</isClosed><pointList>' + point(0.625, 0.125) + point(0.875, 0.125) + point(0.875, 0.375) +
    point(0.625, 0.375) + '</pointList></SnapPolygon>' +
    '<SnapPolygon><id>2</id><polygonType>1</polygonType>' + colour(polygonColour) +
    '<isClosed>false</isClosed><PointNumMax>10</PointNumMax><MinClosed>3</MinClosed></SnapPolygon>' +
    '</SnapPolygonList>'), 0);

// Page points from the top left of the 704 x 576 area, which window 0 fills.
function send(type, x, y, button) { sendEvent(plugin, { type: type, x: x, y: y, button: button || 0, clicks: 1 }); }
function click(x, y, button) {
  send('mouseDown', x, y, button);
  send('mouseUp', x, y, button);
}

// The break line goes on from (0.125, 0.25): a click adds (0.375, 0.25), the right click closes it.
click(264, 144);
click(264, 144, 1);
var lines = plugin.LBR_GetSnapLineInfo();
assert(lines.indexOf(point('0.125000', '0.250000') + point('0.375000', '0.250000')) >= 0, lines);
assert(lines.indexOf('<isClosed>true</isClosed>') >= 0, lines);

// The polygon in polygon mode: three clicks and the right click that closes it.
assertEqual(plugin.LBR_SetSnapDrawMode(0, 2), 0);
[[88, 360], [264, 360], [176, 504]].forEach(function (p) { click(p[0], p[1]); });
click(176, 504, 1);
assertEqual(takeEvents().length, 0, 'building tells the page nothing');

// Picking the rectangle tells the page; dragging it by (44, 36) moves it by (0.0625, 0.0625).
assertEqual(plugin.LBR_SetSnapDrawMode(0, 3), 0);
send('mouseDown', 528, 144);
assertEqual(takeEvents().join(' '), '68,1,0');
send('mouseDragged', 550, 162);
send('mouseDragged', 572, 180);
send('mouseUp', 572, 180);

var polygons = plugin.LBR_GetSnapPolygonInfo();
assert(polygons.indexOf(point('0.687500', '0.187500') + point('0.937500', '0.187500') +
                        point('0.937500', '0.437500') + point('0.687500', '0.437500')) >= 0, polygons);
assert(polygons.indexOf(point('0.125000', '0.625000') + point('0.375000', '0.625000') +
                        point('0.250000', '0.875000')) >= 0, polygons);

var image = null;
function shows(x, y, c) { return colourIn(image, x - 2, x + 2, y - 2, y + 2, c); }
var expected = [
  ['the line', 176, 72, lineColour],
  ['the break line', 176, 144, breakColour],
  ['the break line', 220, 144, breakColour],
  ['the polygon', 176, 360, polygonColour],
  ['the polygon', 132, 432, polygonColour],
  ['the rectangle, moved', 484, 180, rectangleColour],
  ['the rectangle, moved', 660, 108, rectangleColour],
  ['the rectangle, moved', 572, 252, rectangleColour],
];
waitFor(function () {
  runLoop(0.1);
  image = snapshot(plugin, 'camera-snap-shapes.png');
  return expected.every(function (e) { return shows(e[1], e[2], e[3]); });
}, 5);
expected.forEach(function (e) { assert(shows(e[1], e[2], e[3]), e[0] + ' at ' + e[1] + ',' + e[2]); });
assert(!shows(440, 150, rectangleColour), 'the rectangle left its old left edge');

// A page that clears every shape while it hears of a pick.
onEvent = function (type) {
  if (type === 68) assertEqual(plugin.LBR_ClearSnapInfo(4), 0);
};
send('mouseDown', 572, 180);
send('mouseDragged', 580, 190);
send('mouseUp', 580, 190);
assertEqual(takeEvents().join(' '), '68,1,0');
assertEqual(plugin.LBR_GetSnapPolygonInfo(), declaration + '<SnapPolygonList/>');
assertEqual(plugin.LBR_GetSnapLineInfo(), declaration + '<SnapLineList/>');
destroy(plugin);
