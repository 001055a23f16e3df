// StandardPlugin's snap shapes from a page: a line, a rectangle and a closed polygon that the page
// sets are drawn over a playing window in the snap-drawing mode (labels red in 7-pixel cells); in the
// polygon mode a press outside the polygon starts it anew, clicks add its vertices, a right click
// closes it, and the page reads it back.

function GetSelectWndInfo(text) {}

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
function colour(c) { return '<color><r>' + c[0] + '</r><g>' + c[1] + '</g><b>' + c[2] + '</b></color>'; }
function pos(name, x, y) { return '<' + name + '><x>' + x + '</x><y>' + y + '</y></' + name + '>'; }
function point(x, y) { return '<point><x>' + x + '</x><y>' + y + '</y></point>'; }
function shape(id, type, c, tips, points) {
  return '<SnapPolygon><id>' + id + '</id><polygonType>' + type + '</polygonType>' + colour(c) + '<Tips>' + tips +
         '</Tips><isClosed>true</isClosed><pointList>' + points.map(function (p) { return point(p[0], p[1]); }).join('') +
         '</pointList></SnapPolygon>';
}

var plugin = embed({bundle: 'StandardPlugin', wndtype: '1', width: 704, height: 576});
assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=704&h=576', 'user:secret', 0, '', ''), 0);
assertEqual(plugin.LBR_SetPlayModeType(6), 0);

// A line at y 72 from x 44 to 308; a rectangle (352, 288) to (528, 432) labelled AB; a closed
// triangle (88, 288), (264, 288), (88, 504).
var lineColour = [200, 100, 50], rectangleColour = [60, 180, 90], polygonColour = [70, 90, 210];
assertEqual(plugin.LBR_SetSnapLineInfo(declaration + '<SnapLineList><SnapLine><id>1</id><LineType>0</LineType>' +
                                       colour(lineColour) + pos('StartPos', 0.0625, 0.125) +
                                       pos('EndPos', 0.4375, 0.125) + '</SnapLine></SnapLineList>'), 0);
assertEqual(plugin.LBR_SetSnapPolygonInfo(declaration + '<SnapPolygonList>' +
    shape(1, 0, rectangleColour, 'AB', [[0.5, 0.5], [0.75, 0.5], [0.75, 0.75], [0.5, 0.75]]) +
    shape(2, 1, polygonColour, '', [[0.125, 0.5], [0.375, 0.5], [0.125, 0.875]]) + '</SnapPolygonList>'), 0);

var image = null;
function anyIn(left, right, top, bottom, c) { return colourIn(image, left, right, top, bottom, c); }
function near(x, y, c) { return anyIn(x - 2, x + 2, y - 2, y + 2, c); }
var red = [255, 0, 0];

setClock('real');
// The rectangle's label: anchored at the mean of its corners and closing copy, (422, 345), half
// width 7.
waitFor(function () {
  runLoop(0.1);
  image = snapshot(plugin, 'generic-snap-shapes.png');
  return near(176, 72, lineColour) && anyIn(415, 429, 345, 359, red);
}, 5);
assert(near(176, 72, lineColour), 'the line');
assert(near(440, 288, rectangleColour) && near(528, 360, rectangleColour), 'the rectangle');
assert(near(176, 288, polygonColour) && near(88, 396, polygonColour), 'the polygon');
assert(anyIn(415, 429, 345, 359, red), 'the rectangle\'s label');
assert(!anyIn(405, 414, 345, 359, red) && !anyIn(430, 439, 345, 359, red), 'no wider label cells');

// The polygon mode draws only the shapes: a press outside the triangle starts it anew there.
assertEqual(plugin.LBR_SetPlayModeType(9), 0);
assertEqual(plugin.LBR_SetSnapDrawMode(0, 2), 0);
function send(type, x, y, button) { sendEvent(plugin, {type: type, x: x, y: y, button: button, clicks: 1}); }
function click(x, y, button) {
  send('mouseDown', x, y, button);
  send('mouseUp', x, y, button);
}
[[440, 72], [616, 72], [616, 216], [440, 216]].forEach(function (p) { click(p[0], p[1], 0); });
send('mouseMoved', 400, 144, 0);
runLoop(0.3);
image = snapshot(plugin, 'generic-snap-building.png');
assert(near(528, 72, polygonColour) && near(616, 144, polygonColour), 'the edges placed');
assert(near(420, 180, polygonColour), 'the rubber band from the last vertex to the pointer');
assert(!near(176, 72, lineColour), 'no lines in the polygon mode');
assert(!near(88, 396, polygonColour), 'the triangle is gone');

click(440, 216, 1);
var text = plugin.LBR_GetSnapPolygonInfo();
var polygon = /<SnapPolygon><id>2<\/id>.*?<\/SnapPolygon>/.exec(text);
assert(polygon !== null, text);
assert(polygon[0].indexOf('<isClosed>true</isClosed><pointList>' + point('0.625000', '0.125000') +
                          point('0.875000', '0.125000') + point('0.875000', '0.375000') +
                          point('0.625000', '0.375000') + '</pointList>') >= 0, polygon[0]);
runLoop(0.3);
image = snapshot(plugin, 'generic-snap-closed.png');
assert(near(440, 144, polygonColour), 'the closing edge');

plugin.StopRealPlayAll();
destroy(plugin);
