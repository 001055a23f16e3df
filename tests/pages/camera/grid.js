// The grid of sub-windows as the window shows it: a 2 x 2 grid in a 640 x 480
// area, each cell with its background and a one-pixel border, the selected
// window's border in the selection colour.

var selections = [];
function GetSelectWndInfo(text) { selections.push(text); }

var plugin = embed({
  wndtype: '2', width: 640, height: 480,
  colors: 'plugin-background:102030;sub-background:405060;sub-border:0000ff;sub-border-select:00ff00'
});
assertEqual(selections.length, 1, 'the first layout selects window 0 and tells the page');
assert(selections[0].indexOf('<SelectWnd>0</SelectWnd>') >= 0, selections[0]);

runLoop(0.2);
var area = invalidations(plugin);
assert(area.count >= 5, 'the repaint timer invalidates the area 25 times a second, not ' + area.count);
assertEqual(area.right, 640);
assertEqual(area.bottom, 480);

var image = snapshot(plugin, 'camera-grid.png');
assertEqual(image.width, 640);
assertEqual(image.height, 480);

function colourAt(x, y) {
  var pixel = readPixel(image, x, y);
  return [pixel.red, pixel.green, pixel.blue, pixel.alpha].join(',');
}
var cell = '64,80,96,255';
var border = '0,0,255,255';
var selected = '0,255,0,255';

// Window 0 at the top left, then left to right, top to bottom; y counts from the top.
var cells = [
  { left: 0, top: 0, border: selected },
  { left: 320, top: 0, border: border },
  { left: 0, top: 240, border: border },
  { left: 320, top: 240, border: border }
];
cells.forEach(function (c, index) {
  var what = 'window ' + index;
  assertEqual(colourAt(c.left, c.top + 120), c.border, what + ': left edge');
  assertEqual(colourAt(c.left + 319, c.top + 120), c.border, what + ': right edge');
  assertEqual(colourAt(c.left + 160, c.top), c.border, what + ': top edge');
  assertEqual(colourAt(c.left + 160, c.top + 239), c.border, what + ': bottom edge');
  assertEqual(colourAt(c.left + 1, c.top + 1), cell, what + ': inside the border');
  assertEqual(colourAt(c.left + 160, c.top + 120), cell, what + ': the middle');
});

assertThrows(function () { readPixel(image, 640, 0); }, /x must be an integer/);
assertThrows(function () { snapshot(plugin, ''); }, /path/);
destroy(plugin);
