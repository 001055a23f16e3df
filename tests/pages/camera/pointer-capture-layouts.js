// A zoom band held while the area is resized or laid out anew, in every edition: the gesture ends
// at the change, as a release at its last point clamped to the new cell would end it, and nothing
// it sends leaves its range; the button's later drags and release reach no window. A 2 x 2 grid of
// 320 x 240 cells in a 640 x 480 area; page points from the top left of the area.

var zoomTexts = [];
var inSelection = null;
function ZoomInfoCallback(text) { zoomTexts.push(text); }
// The page's callback of a left press in window 3: it may lay out while the press is handed over.
function GetSelectWndInfo(text) {
  if (inSelection !== null && text.indexOf('<SelectWnd>3</SelectWnd>') >= 0) {
    var run = inSelection;
    inSelection = null;
    run();
  }
}
function MouseEvent(text) {}
function PluginEventHandler(type, window, param) {}

var plugin = embed({ wndtype: '2', playmode: 'normal', width: 640, height: 480 });
for (var window = 0; window < 4; ++window) {
  assertEqual(plugin.LBR_Play('sim://pattern?w=640&h=480', 'user:secret', window, '', ''), 0, 'window ' + window);
}

function press(x, y) { sendEvent(plugin, { type: 'mouseDown', x: x, y: y }); }
function drag(x, y) { sendEvent(plugin, { type: 'mouseDragged', x: x, y: y }); }
function release(x, y) { sendEvent(plugin, { type: 'mouseUp', x: x, y: y }); }
function restore() {
  setWindow(plugin, 640, 480);
  plugin.LBR_ArrangeWindow(2);
}

function positions(text) {
  var numbers = [];
  text.replace(/<position[XY]>(-?\d+)<\/position[XY]>/g, function (all, value) { numbers.push(Number(value)); });
  return numbers;
}

// Each change while the band pressed at layer point (280, 60) of window 3 is dragged toward the
// corner of the area: the band goes to the page at the change, every position within 0 .. 255; the
// release afterwards sends nothing, nor does a drag and release without a press.
// In the press's callback the band ends once the press was handed over, so it is this press's band
// (clamped to the one-point cell), not the one before.
var changes = [
  { what: 'a resize to 1 x 1 in the press\'s callback', during: true, change: function () { setWindow(plugin, 1, 1); },
    band: '255,255,255,255' },
  { what: 'a resize to 64 x 48', during: false, change: function () { setWindow(plugin, 64, 48); } },
  { what: 'a layout of 16 windows', during: false, change: function () { plugin.LBR_ArrangeWindow(4); } },
];
assertEqual(plugin.LBR_EnableZoom(3, 1), 0);
changes.forEach(function (row) {
  zoomTexts = [];
  if (row.during) {
    inSelection = row.change;
    press(600, 300);
    assert(inSelection === null, row.what + ': the page laid out in the press\'s callback');
    assertEqual(zoomTexts.length, 1, row.what + ': the band ends once the press was handed over');
  } else {
    press(600, 300);
    drag(620, 400);
    assertEqual(zoomTexts.length, 0, row.what + ': the band is open');
    row.change();
    assertEqual(zoomTexts.length, 1, row.what + ': the band ends at the change');
  }
  var sent = positions(zoomTexts[0]);
  assertEqual(sent.length, 4, row.what + ': ' + zoomTexts[0]);
  sent.forEach(function (value) { assert(value >= 0 && value <= 255, row.what + ': ' + zoomTexts[0]); });
  if (row.band) assertEqual(sent.join(','), row.band, row.what);
  drag(700, 560);
  release(700, 560);
  drag(10, 10);
  release(10, 10);
  assertEqual(zoomTexts.length, 1, row.what + ': nothing more reaches the page');
  restore();
});
// A layout that leaves the band's cell as it was ends nothing: the area given again at its size.
zoomTexts = [];
press(400, 300);
setWindow(plugin, 640, 480);
plugin.LBR_ArrangeWindow(2);
drag(560, 420);
release(560, 420);
assertEqual(positions(zoomTexts.join('')).join(','), '63,63,191,191', 'an unchanged layout keeps the band');
plugin.LBR_DisableZoom(3);

// The electronic zoom of the editions whose engine zooms asks for its region at the resize, never
// for one outside the picture.
if (defaultBundle !== 'StandardPlugin') {
  assertEqual(plugin.LBR_EnableZoom(3, 0), 0);
  press(330, 250);
  drag(500, 400);
  engine.clearCalls();
  plugin.LBR_ArrangeWindow(4);
  var asked = engine.calls().filter(function (call) { return call.indexOf('SetDisplayRegion') >= 0; });
  assertEqual(asked.length, 1, 'the zoom ends at the layout: ' + engine.calls().join(' | '));
  var region = engine.playInfo(3).region;
  if (region !== null) {
    assert(region.left >= 0 && region.top >= 0 && region.right <= 640 && region.bottom <= 480,
           'the region lies in the picture: ' + JSON.stringify(region));
  }
  release(700, 560);
  plugin.LBR_DisableZoom(3);
  restore();
}

plugin.StopRealPlayAll();
destroy(plugin);
