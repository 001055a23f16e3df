// Mouse and keys over four playing windows in a 2 x 2 grid of 320 x 240 cells: a click selects a
// window and tells the page, a drag zooms the picture or marks an area for 3D positioning, Esc and a
// zero-channel double click reach the page, and the analysis switches reach the play.

var calls = [];
function MouseEvent(text) { calls.push(['MouseEvent', text]); }
function GetSelectWndInfo(text) { calls.push(['GetSelectWndInfo', text]); }
function ZoomInfoCallback(text) { calls.push(['ZoomInfoCallback', text]); }
function SetZeroChanEnlarge(text) { calls.push(['SetZeroChanEnlarge', text]); }
function PluginEventHandler(type, window, param) {}
function takeCalls() { return calls.splice(0, calls.length); }

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
var plugin = embed({ wndtype: '2', playmode: 'normal', width: 640, height: 480,
                     colors: 'sub-border:0000ff;sub-border-select:00ff00' });
var streams = ['sim://pattern?w=640&h=480', 'sim://pattern?w=640&h=480', 'sim://pattern?w=640&h=480',
               'sim://pattern?w=1920&h=1080'];
streams.forEach(function (stream, window) {
  assertEqual(plugin.LBR_Play(stream, 'user:secret', window, '', ''), 0, 'window ' + window + ' plays');
});
takeCalls();

// Page points from the top left of the plug-in area; window 3 is the bottom right cell.
function press(x, y, clicks) { sendEvent(plugin, { type: 'mouseDown', x: x, y: y, clicks: clicks || 1 }); }
function drag(from, to) {
  press(from[0], from[1]);
  sendEvent(plugin, { type: 'mouseDragged', x: to[0], y: to[1] });
}
function release(x, y) { sendEvent(plugin, { type: 'mouseUp', x: x, y: y }); }
function picture(name) {
  runLoop(0.1);
  return snapshot(plugin, name);
}
function colourAt(image, x, y) {
  var p = readPixel(image, x, y);
  return [p.red, p.green, p.blue].join(',');
}
// The widest run of one colour along the middle row of window 3: one bar of the test pattern.
function barWidth(image) {
  var widest = 0, run = 0, last = '';
  for (var x = 322; x < 638; ++x) {
    var colour = colourAt(image, x, 360);
    run = colour === last ? run + 1 : 1;
    last = colour;
    widest = Math.max(widest, run);
  }
  return widest;
}
// Snapshots until the picture passes the test: the engine redraws a cell only at its next frame,
// which comes in real time.
function pictureWhere(name, test) {
  var image = null;
  waitFor(function () { image = picture(name); return test(image); }, 5);
  return image;
}
// The engine hands out play handles from 0, so window w plays handle w.
function regionOf(window) { return engine.playInfo(window).region; }

// A click in window 3: the mouse text first, then the selection with what the window plays.
press(480, 360);
release(480, 360);
var clicked = takeCalls();
assertEqual(clicked.length, 3);
assertEqual(clicked[0][0], 'MouseEvent');
assertEqual(clicked[0][1], declaration + '<MouseEvent><WndIndex>3</WndIndex><EventType>1</EventType>' +
            '<Position><x>0.500000</x><y>0.500000</y><delta>0</delta></Position></MouseEvent>');
assertEqual(clicked[1][0], 'GetSelectWndInfo');
assert(clicked[1][1].indexOf('<SelectWnd>3</SelectWnd>') >= 0, clicked[1][1]);
assert(clicked[1][1].indexOf('<RealPlaying>1</RealPlaying>') >= 0, clicked[1][1]);
assert(clicked[2][1].indexOf('<EventType>3</EventType>') >= 0, clicked[2][1]);
var selected = picture('camera-view-input-selected.png');
assertEqual(colourAt(selected, 320, 300), '0,255,0', 'window 3 shows the selection border');
assertEqual(colourAt(selected, 0, 120), '0,0,255', 'window 0 the plain one');

// Electronic zoom in window 3: the red band while dragging, then the engine shows the marked part.
var wholeBar = barWidth(selected);
assertEqual(plugin.LBR_EnableZoom(3, 0), 0);
drag([400, 300], [560, 420]);
// The band spans layer pixels (80, 60) to (240, 180) of window 3. Each edge crosses several bars,
// so the pattern's own red bar cannot stand in for it. Gives the first edge missing, or ''.
function bandMissing(banded) {
  function isRed(x, y) { return colourAt(banded, x, y) === '255,0,0'; }
  function redNear(x, y) { return isRed(x, y) || isRed(x - 1, y) || isRed(x, y - 1) || isRed(x + 1, y) || isRed(x, y + 1); }
  for (var along = 0; along <= 8; ++along) {
    var y = 304 + along * 14, x = 404 + along * 19;
    if (!(redNear(400, y) && redNear(560, y))) return 'the band\'s sides at y ' + y;
    if (!(redNear(x, 300) && redNear(x, 420))) return 'the band\'s top and bottom at x ' + x;
  }
  return '';
}
var banded = pictureWhere('camera-view-input-band.png', function (image) { return bandMissing(image) === ''; });
assertEqual(bandMissing(banded), '', 'the red band while dragging');
release(560, 420);
var region = regionOf(3);
assert(region !== null, 'window 3 shows a part of its picture');
assertEqual([region.left, region.top, region.right, region.bottom].join(','), '480,270,1440,810');
var zoomedBar = barWidth(pictureWhere('camera-view-input-zoomed.png',
                                      function (image) { return barWidth(image) >= 1.8 * wholeBar; }));
assert(zoomedBar >= 1.8 * wholeBar, 'the picture zooms: bars ' + wholeBar + ' then ' + zoomedBar + ' wide');
plugin.LBR_DisableZoom(3);
assertEqual(regionOf(3), null, 'the whole picture again');
var wholeAgain = pictureWhere('camera-view-input-whole.png', function (image) { return barWidth(image) < 1.2 * wholeBar; });
assert(barWidth(wholeAgain) < 1.2 * wholeBar, 'the picture is whole again');
takeCalls();

// 3D positioning in window 1: the marked area goes to the page.
assertEqual(plugin.LBR_EnableZoom(1, 1), 0);
drag([400, 60], [560, 180]);
release(560, 180);
var zooms = takeCalls().filter(function (call) { return call[0] === 'ZoomInfoCallback'; });
assertEqual(zooms.length, 1);
assertEqual(zooms[0][1], declaration + '<Set3DZoom><StartPoint><positionX>63</positionX><positionY>63</positionY>' +
            '</StartPoint><EndPoint><positionX>191</positionX><positionY>191</positionY></EndPoint></Set3DZoom>');
plugin.LBR_DisableZoom(1);

// Esc reaches the page as a key text; other keys do not.
sendEvent(plugin, { type: 'keyDown', keyCode: 53 });
sendEvent(plugin, { type: 'keyDown', keyCode: 36 });
var keys = takeCalls();
assertEqual(keys.length, 1);
assertEqual(keys[0][1], declaration + '<KeyBoardEvent><keyCode>27</keyCode></KeyBoardEvent>');

// A zero channel in window 2 (bottom left) enlarges on a double click and tells the page where.
plugin.LBR_SetZeroChanInfo(1, 0, 2);
press(32, 264, 2);
var zero = takeCalls().filter(function (call) { return call[0] === 'SetZeroChanEnlarge'; });
assertEqual(zero.length, 1);
assertEqual(zero[0][1], declaration + '<ZeroChanInfo><BeState>1</BeState><MCP_x>100</MCP_x><MCP_y>100</MCP_y>' +
            '</ZeroChanInfo>');
// The next double click shows the playing zero channel alone full screen; the one after that, in
// full screen, brings it back to normal size and tells the page.
function zeroCalls() { return takeCalls().filter(function (call) { return call[0] === 'SetZeroChanEnlarge'; }); }
press(32, 264, 2);
assert(windows().length == 1 && windows()[0].shown, 'the enlarged zero channel goes full screen');
assertEqual(zeroCalls().length, 0);
sendWindowEvent({ type: 'leftMouseDown', x: 100, y: 100, clicks: 2 });
assert(!windows()[0].shown, 'the third double click leaves full screen');
zero = zeroCalls();
assertEqual(zero.length, 1);
assert(zero[0][1].indexOf('<BeState>0</BeState>') > 0, 'normal size again: ' + zero[0][1]);

// An analysis overlay of window 0's play; a number is not a bool.
assertEqual(engine.playInfo(0).analysisKinds & 1, 0);
assertEqual(plugin.LBR_EnableIVS(0, 1, true), 0);
assertEqual(engine.playInfo(0).analysisKinds & 1, 1);
assertEqual(engine.playInfo(1).analysisKinds & 1, 0);
assertThrows(function () { plugin.LBR_EnableIVS(0, 1, 1); }, /refused/);
assertEqual(plugin.LBR_GetLastError(), 5);

// Wrong windows are refused with code 5.
[64, -1].forEach(function (window) {
  assertEqual(plugin.LBR_EnableZoom(window, 0), -1, 'zoom in window ' + window);
  assertEqual(plugin.LBR_GetLastError(), 5);
  assertEqual(plugin.LBR_Play(streams[0], 'user:secret', 0, '', ''), -1);
  assertEqual(plugin.LBR_GetLastError(), 6, 'a code other than 5 before the next call');
  plugin.LBR_DisableZoom(window);
  assertEqual(plugin.LBR_GetLastError(), 5, 'zoom off in window ' + window);
  assertEqual(plugin.LBR_EnableIVS(window, 1, true), -1, 'analysis in window ' + window);
  assertEqual(plugin.LBR_GetLastError(), 5);
});

// Entering the plug-in after hovering over a region shows the arrow again.
assertEqual(plugin.LBR_SetPlayModeType(1), 0);
assertEqual(plugin.LBR_SetRegionInfo(declaration + '<DetectionRegionInfo><RegionType>roi</RegionType><ROI>' +
    '<HorizontalResolution>320</HorizontalResolution><VerticalResolution>240</VerticalResolution></ROI>' +
    '<DetectionRegionList><DetectionRegion><RegionCoordinatesList>' +
    [[100, 60], [220, 60], [220, 180], [100, 180]].map(function (c) {
      return '<RegionCoordinates><positionX>' + c[0] + '</positionX><positionY>' + c[1] +
          '</positionY></RegionCoordinates>';
    }).join('') +
    '</RegionCoordinatesList></DetectionRegion></DetectionRegionList></DetectionRegionInfo>'), 0);
sendEvent(plugin, { type: 'mouseMoved', x: 160, y: 120 });
assertEqual(cursor(), 'openHandCursor', 'over the region');
sendEvent(plugin, { type: 'mouseEntered', x: 160, y: 120 });
assertEqual(cursor(), 'arrowCursor');

plugin.StopRealPlayAll();
destroy(plugin);
