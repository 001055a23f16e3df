// Fisheye layouts from the page: the plug-in layout of mode 4 lays out three bordered cells and
// gives the overview the mode's default boxes or the page's list, which a resize keeps; in the page
// layout the page sets the main view's boxes and the camera's listener moves them.

function GetSelectWndInfo(text) {}

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
function point(id, x, y, zoom) {
  return '<PointPos><id>' + id + '</id><xPoint>' + x + '</xPoint><yPoint>' + y + '</yPoint><zPoint>' + zoom +
      '</zPoint></PointPos>';
}
function list(points) { return declaration + '<FishBoxList>' + points.join('') + '</FishBoxList>'; }

var plugin = embed({
  wndtype: '1', playmode: 'fisheye', width: 800, height: 600,
  colors: 'sub-background:405060;sub-border:0000ff;sub-border-select:00ff00'
});
plugin.LBR_SetCorrectionType(1);
plugin.LBR_ArrangeFECWindow(4, '');

// The overview above two PTZ windows; y counts from the top here.
var image = snapshot(plugin, 'camera-fisheye-layout.png');
function colourAt(x, y) {
  var pixel = readPixel(image, x, y);
  return [pixel.red, pixel.green, pixel.blue].join(',');
}
var cell = '64,80,96';
var border = '0,0,255';
var selected = '0,255,0';
[{ left: 0, top: 0, right: 799, bottom: 299, border: selected },
 { left: 0, top: 300, right: 399, bottom: 599, border: border },
 { left: 400, top: 300, right: 799, bottom: 599, border: border }].forEach(function (c, index) {
  var middleX = Math.floor((c.left + c.right) / 2), middleY = Math.floor((c.top + c.bottom) / 2);
  assertEqual(colourAt(c.left, middleY), c.border, 'the left border of window ' + index);
  assertEqual(colourAt(c.right, middleY), c.border, 'the right border of window ' + index);
  assertEqual(colourAt(middleX, c.top), c.border, 'the top border of window ' + index);
  assertEqual(colourAt(middleX, middleY), cell, 'the inside of window ' + index);
});

var defaults = [point(1, '0.250000', '0.500000', '-0.050000'), point(2, '0.750000', '0.500000', '-0.050000')];
for (var id = 3; id <= 9; ++id) defaults.push(point(id, '0.000000', '0.000000', '0.500000'));
assertEqual(plugin.LBR_FECGetBoxPosList(), list(defaults), 'the default boxes of mode 4');

var nine = [];
for (var id = 1; id <= 9; ++id) nine.push(point(id, (id / 10).toFixed(6), '0.250000', '0.500000'));
plugin.LBR_ArrangeFECWindow(4, list(nine));
assertEqual(plugin.LBR_FECGetBoxPosList(), list(nine), 'the page list');
assertEqual(setWindow(plugin, 640, 480), 0);
assertEqual(plugin.LBR_FECGetBoxPosList(), list(nine), 'a resize keeps the boxes');

// The page layout: window 0 the main view, its boxes moved by the camera.
plugin.LBR_SetCorrectionType(0);
plugin.LBR_SetFishWndPty(0, 3, 0);
assertEqual(plugin.LBR_SetFishBoxListInfo(list([point(1, 0.2, 0.2, 0), point(2, 0.4, 0.4, 0)])), 0);
assertEqual(plugin.LBR_StartFishListener('sim://fish', '', ''), 0);
var listeners = engine.fishListeners();
assertEqual(listeners.length, 1, 'one listener open');

function floats(x, y) { return Array.prototype.slice.call(new Uint8Array(new Float32Array([x, y]).buffer)); }
var fishModeKind = 3, boxPositionKind = 2;
engine.injectFishInfo(listeners[0], 0, fishModeKind, [1]);
engine.injectFishInfo(listeners[0], 3, boxPositionKind, floats(0.5, 0.625));
engine.waitIdle();
runLoop(0.1);
var moved = plugin.LBR_FECGetBoxPosList();
assert(moved.indexOf(point(2, '0.500000', '0.625000', '0.000000')) >= 0, 'fish mode 1: source 3 moves box 2: ' + moved);
assert(moved.indexOf(point(1, '0.200000', '0.200000', '0.000000')) >= 0, 'box 1 stays: ' + moved);

plugin.LBR_SetFishWndPty(64, 2, 1);
assertEqual(plugin.LBR_GetLastError(), 5, 'window 64');
assertThrows(function () { plugin.LBR_StartFishListener(''); }, /refused/, 'one text of three');
assertEqual(plugin.LBR_GetLastError(), 5);
assertEqual(plugin.LBR_StartFishListener('', '', ''), -1);
assertEqual(plugin.LBR_GetLastError(), 5, 'no address');
assertEqual(plugin.LBR_StopFishListener(), 0);
assertEqual(engine.fishListeners().length, 0, 'the listener is closed');
destroy(plugin);
