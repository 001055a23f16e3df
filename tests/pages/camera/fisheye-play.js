// The plug-in layout's fisheye play end to end: mode 9 plays the stream once in the hidden main
// view and a corrected sub play per window; the page steers the selected PTZ window, zooms, sets
// and reads a preset, cruises and scans over run-loop time, the user drags a box on the overview,
// a picture is taken, full screen shows the layout, and the stop leaves nothing in the engine.

var selections = [];
function GetSelectWndInfo(text) { selections.push(text); }
function PluginEventHandler(type, window, param) {}
function MouseEvent(text) {}
function GetFishPTZInfo(text) {}

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
var plugin = embed({ wndtype: '1', playmode: 'fisheye', width: 810, height: 600 });
assertEqual(plugin.LBR_FECPTZ(3, 4), -1, 'no fisheye play yet');
plugin.LBR_SetCorrectionType(1);
plugin.LBR_ArrangeFECWindow(9, '');
assertEqual(plugin.LBR_Play('sim://pattern?w=320&h=240', 'user:secret', 0, '', ''), 0);

// The main play first, then the sub plays of views 0 to 8 in order.
var plays = engine.openPlays();
assertEqual(plays.length, 10, 'one main play and nine sub plays');
var main = plays[0];
var subs = plays.slice(1);
assertEqual(engine.playInfo(main).fisheyeMain, -1);
assertEqual(engine.playInfo(main).drawType, 1, 'mode 9 has the engine draw the boxes');
subs.forEach(function (sub, view) {
  var info = engine.playInfo(sub);
  assertEqual(info.fisheyeMain, main, 'view ' + view);
  assertEqual(info.correctType, view == 4 ? 0x300 : 0x100, 'view ' + view);
});
var boxes = plugin.LBR_FECGetBoxPosList();
function boxOf(id) {
  var match = new RegExp('<id>' + id + '</id><xPoint>([^<]*)</xPoint><yPoint>([^<]*)</yPoint>').exec(boxes);
  return { x: parseFloat(match[1]), y: parseFloat(match[2]) };
}
function near(a, b, what) { assert(Math.abs(a - b) < 1e-4, what + ': ' + a + ' against ' + b); }
var ring = [0, 1, 2, 3, 5, 6, 7, 8];
ring.forEach(function (view, index) {
  var box = boxOf(index + 1);
  near(engine.playInfo(subs[view]).x, box.x, 'view ' + view + ' aims at box ' + (index + 1));
  near(engine.playInfo(subs[view]).y, box.y, 'view ' + view + ' aims at box ' + (index + 1));
});

// Each window shows the main play's bars corrected by its own sub play: the picture starts at its x
// (so a bar edge lies wherever x + u / (1 + zoom) crosses an eighth), and a white row a sixteenth of
// the cell high has its top at its y. So the nine pictures differ by box.
var cellWidth = 270, cellHeight = 200, markerHeight = 12;
var picture = snapshot(plugin, 'camera-fisheye-play-mode-9.png');
function colourAt(x, y) {
  var pixel = readPixel(picture, Math.round(x), Math.round(y));
  return [pixel.red, pixel.green, pixel.blue].join(',');
}
var looks = {};
subs.forEach(function (sub, view) {
  var info = engine.playInfo(sub);
  var left = (view % 3) * cellWidth, top = Math.floor(view / 3) * cellHeight;
  var markerTop = -1, markerRows = 0;
  for (var y = 0; y < cellHeight; ++y) {
    if (colourAt(left + cellWidth / 2, top + y) != '255,255,255') continue;
    if (markerTop < 0) markerTop = y;
    ++markerRows;
  }
  var expectedTop = Math.min(cellHeight - markerHeight, Math.floor(info.y * cellHeight));
  assert(Math.abs(markerTop - expectedTop) <= 1, 'view ' + view + ': the white row at ' + markerTop + ', not ' + expectedTop);
  assert(markerRows >= markerHeight - 1, 'view ' + view + ': the white row is ' + markerRows + ' rows high');
  var row = top + (info.y < 0.5 ? 0.75 : 0.25) * cellHeight;
  var span = 1 + info.zoom, edges = [];
  for (var k = 0; k < 16; ++k) {
    var across = (k / 8 - info.x) * span;
    if (across > 0.1 && across < 0.9) edges.push(left + across * cellWidth);
  }
  assert(edges.length >= 5, 'view ' + view + ': bar edges in the cell');
  edges.forEach(function (edge, index) {
    assert(colourAt(edge - 3, row) != colourAt(edge + 3, row), 'view ' + view + ': a bar edge at ' + edge);
    if (index > 0) {
      assertEqual(colourAt(edges[index - 1] + 6, row), colourAt(edge - 6, row), 'view ' + view + ': one bar');
    }
  });
  looks[markerTop + ':' + Math.round(edges[0] - left)] = view;
});
assertEqual(Object.keys(looks).length, 9, 'nine different pictures');

// A click selects window 1 (the top middle cell), whose box 2 a PTZ move pushes right.
function press(x, y) { sendEvent(plugin, { type: 'mouseDown', x: x, y: y, clicks: 1 }); }
function release(x, y) { sendEvent(plugin, { type: 'mouseUp', x: x, y: y }); }
press(405, 100);
release(405, 100);
var before = engine.playInfo(subs[1]).x;
assertEqual(plugin.LBR_FECPTZ(3, 4), 0);
boxes = plugin.LBR_FECGetBoxPosList();
assert(engine.playInfo(subs[1]).x > before, 'the picture turned right');
near(boxOf(2).x, engine.playInfo(subs[1]).x, 'the box follows');

assertEqual(plugin.LBR_FECZoomIn(3), 0);
near(engine.playInfo(subs[1]).zoom, 0.025, 'one zoom step');
assertEqual(plugin.LBR_FECZoomOut(3), 0);
near(engine.playInfo(subs[1]).zoom, 0, 'one step back');
var preset = declaration + '<FishEyePreset><xPoint>0.300000</xPoint><yPoint>0.200000</yPoint><zPoint>0.400000' +
    '</zPoint></FishEyePreset>';
assertEqual(plugin.LBR_FECSetPreset(preset), 0);
assertEqual(plugin.LBR_FECGetPreset(), preset);
assertEqual(plugin.LBR_FECSetPreset(''), -1);
assertEqual(plugin.LBR_GetLastError(), 5, 'an empty preset');

var tour = declaration + '<FishEyePresetList><Preset><xPoint>0.6</xPoint><yPoint>0.7</yPoint><zPoint>0.5</zPoint>' +
    '<time>1</time></Preset></FishEyePresetList>';
assertEqual(plugin.LBR_StartFECCruise(tour), 0);
runLoop(1.2);
near(engine.playInfo(subs[1]).x, 0.6, 'the cruise reached its preset');
var many = declaration + '<FishEyePresetList>';
for (var i = 0; i < 257; ++i) many += '<Preset><xPoint>0.5</xPoint><yPoint>0.5</yPoint><zPoint>0.5</zPoint><time>1</time></Preset>';
assertEqual(plugin.LBR_StartFECCruise(many + '</FishEyePresetList>'), -1, '257 presets');
assertEqual(plugin.LBR_StartFECScan(7), 0);
var start = engine.playInfo(subs[1]).x;
runLoop(1.2);
assert(engine.playInfo(subs[1]).x != start, 'the scan moved the picture');
assertEqual(plugin.LBR_StopFECScan(), 0);

// The overview is the middle cell; dragging box 1 there moves window 0's picture.
boxes = plugin.LBR_FECGetBoxPosList();
var box1 = boxOf(1);
var cellLeft = 270, cellTop = 200, cellWidth = 270, cellHeight = 200;
var at = [cellLeft + box1.x * cellWidth, cellTop + box1.y * cellHeight];
var beforeDrag = engine.playInfo(subs[0]).x;
press(at[0], at[1]);
sendEvent(plugin, { type: 'mouseDragged', x: at[0] + 27, y: at[1] });
release(at[0] + 27, at[1]);
assert(engine.playInfo(subs[0]).x > beforeDrag, 'the box drag moved window 0: ' + engine.playInfo(subs[0]).x);

assertEqual(plugin.LBR_CapturePicture(1, 'fisheye'), 0);
function pad(number) { return (number < 10 ? '0' : '') + number; }
function dateName(date) { return date.getFullYear() + '-' + pad(date.getMonth() + 1) + '-' + pad(date.getDate()); }
function setting(name) { return new RegExp('<' + name + '>([^<]*)</' + name + '>').exec(plugin.LBR_GetLocalConfig())[1]; }
assert(fileSize(setting('PlaybackPicPath') + '/' + dateName(new Date()) + '/fisheye.jpg') > 0, 'the picture');

// Full screen takes the mode's windows with the real mode, in mode 9 and after a change to mode 17.
setScreen(810, 600);
[9, 17].forEach(function (mode) {
  if (mode != 9) plugin.LBR_ArrangeFECWindow(mode, '');
  assertEqual(plugin.LBR_FullScreenDisplay(true), 0, 'mode ' + mode + ' full screen');
  assert(windows()[0].shown, 'mode ' + mode + ' shows');
  snapshotWindow('camera-fisheye-play-full-screen-' + mode + '.png');
  assertEqual(plugin.LBR_FullScreenDisplay(false), 0);
});

// A single-view mode stops a cruise but has no scan to stop.
plugin.LBR_ArrangeFECWindow(11, '');
assertEqual(plugin.LBR_StopFECCruise(), 0);
assertEqual(plugin.LBR_StopFECScan(), -1);

assertEqual(plugin.LBR_Stop(0), 0);
assertEqual(engine.openPlays().length, 0, 'nothing left in the engine');
assertEqual(plugin.LBR_FECPTZ(3, 4), -1, 'no play to steer');
destroy(plugin);
