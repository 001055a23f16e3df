// A zoom band or a snap rectangle held while the area is resized or laid out anew, in every
// edition: the gesture ends at the change, as a release at its last point clamped to the new cell
// would end it, and nothing it sends leaves its range; the button's later drags and release reach
// no window. A 2 x 2 grid of 320 x 240 cells in a 640 x 480 area; page points from the top left of
// the area.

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
var mouseTexts = [];
function MouseEvent(text) { mouseTexts.push(text); }
function PluginEventHandler(type, window, param) {}

var plugin = embed({ wndtype: '2', playmode: 'normal', width: 640, height: 480 });
for (var window = 0; window < 4; ++window) {
  assertEqual(plugin.LBR_Play('sim://pattern?w=640&h=480', 'user:secret', window, '', ''), 0, 'window ' + window);
}

function press(x, y, button) { sendEvent(plugin, { type: 'mouseDown', x: x, y: y, button: button || 0 }); }
function drag(x, y, button) { sendEvent(plugin, { type: 'mouseDragged', x: x, y: y, button: button || 0 }); }
function release(x, y, button) { sendEvent(plugin, { type: 'mouseUp', x: x, y: y, button: button || 0 }); }
function restore() {
  setWindow(plugin, 640, 480);
  plugin.LBR_ArrangeWindow(2);
}

// The page hears the mouse events of the camera edition only.
var pageMouseEvents = defaultBundle === 'CameraPlugin';
function fromWindow(window) {
  return mouseTexts.filter(function (text) { return text.indexOf('<WndIndex>' + window + '</WndIndex>') >= 0; });
}
function fractions(text) {
  var numbers = [];
  text.replace(/<[xy]>(-?[\d.]+)<\/[xy]>/g, function (all, value) { numbers.push(Number(value)); });
  return numbers;
}
// The last event that the held window sent is the release at the change (of the left button, type
// 3, unless another type is given), inside its cell.
function releasedInCell(what, window, type) {
  if (!pageMouseEvents) return;
  var sent = fromWindow(window);
  var last = sent[sent.length - 1] || '';
  assert(last.indexOf('<EventType>' + (type || 3) + '</EventType>') >= 0,
         what + ': the page hears the release: ' + last);
  fractions(last).forEach(function (value) { assert(value >= 0 && value <= 1, what + ': ' + last); });
}

function positions(text) {
  var numbers = [];
  text.replace(/<position[XY]>(-?\d+)<\/position[XY]>/g, function (all, value) { numbers.push(Number(value)); });
  return numbers;
}

// Each change while the band pressed at layer point (280, 60) of window 3 is dragged toward the
// corner of the area: the band goes to the page at the change, every position within 0 .. 255, and
// so does the release the page hears; the release afterwards sends nothing, nor does a drag and
// release without a press, and window 3 sends nothing more (a layout of one window hides it).
// In the press's callback the band ends once the press was handed over, so it is this press's band
// (clamped to the one-point cell), not the one before.
// The bands the page had heard when a drag in the press's callback was through.
var bandsAfterTheDrag = null;
var changes = [
  { what: 'a resize to 1 x 1 in the press\'s callback', during: true, change: function () { setWindow(plugin, 1, 1); },
    band: '255,255,255,255' },
  // A drag the page's callback lets through (the user dragging while a dialog of the page waits) is
  // handed over before the press is: the gesture still ends once the press was, not once that drag
  // was, so the page has heard no band when the drag is through.
  { what: 'a resize to 1 x 1 and a drag in the press\'s callback', during: true,
    change: function () { setWindow(plugin, 1, 1); drag(620, 400); bandsAfterTheDrag = zoomTexts.length; },
    band: '255,255,255,255', bandsAfterTheDrag: 0 },
  { what: 'a resize to 64 x 48', during: false, change: function () { setWindow(plugin, 64, 48); } },
  { what: 'a layout of 16 windows', during: false, change: function () { plugin.LBR_ArrangeWindow(4); } },
  { what: 'a layout of one window', during: false, change: function () { plugin.LBR_ArrangeWindow(1); } },
];
assertEqual(plugin.LBR_EnableZoom(3, 1), 0);
changes.forEach(function (row) {
  zoomTexts = [];
  mouseTexts = [];
  if (row.during) {
    inSelection = row.change;
    press(600, 300);
    assert(inSelection === null, row.what + ': the page laid out in the press\'s callback');
    assertEqual(zoomTexts.length, 1, row.what + ': the band ends once the press was handed over');
    if ('bandsAfterTheDrag' in row) assertEqual(bandsAfterTheDrag, row.bandsAfterTheDrag, row.what + ': after the drag');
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
  releasedInCell(row.what, 3);
  var heard = fromWindow(3).length;
  drag(700, 560);
  release(700, 560);
  drag(10, 10);
  release(10, 10);
  assertEqual(zoomTexts.length, 1, row.what + ': nothing more reaches the page');
  assertEqual(fromWindow(3).length, heard, row.what + ': window 3 sends nothing more');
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

// The other buttons' gestures end at each change as the left one's does, and two held at once each
// in its own window: every held window hears the release of its own button at the change (a right
// release is type 5; the page hears no middle press or release). After the change that button's
// drags, its next press (its release lost again) and its release reach no window, so none hears a
// second release. The left button is pressed in window 0, the others in window 1.
// By button: the window pressed, the point, and the type of the release the page hears.
var pressedBy = [{ window: 0, x: 160, y: 60, release: 3 }, { window: 1, x: 480, y: 100, release: 5 },
                 { window: 1, x: 480, y: 100, release: null }];
[{ what: 'a left drag in window 0, then a right press in window 1', buttons: [0, 1] },
 { what: 'a right press in window 1, then a left drag in window 0', buttons: [1, 0] },
 { what: 'a right press in window 1', buttons: [1] },
 { what: 'a middle press in window 1', buttons: [2] }].forEach(function (hold) {
  changes.filter(function (row) { return !row.during; }).forEach(function (row) {
    var what = row.what + ' with ' + hold.what;
    mouseTexts = [];
    hold.buttons.forEach(function (button) {
      var at = pressedBy[button];
      press(at.x, at.y, button);
      drag(at.x + 40, at.y + 30, button);
    });
    row.change();
    hold.buttons.forEach(function (button) {
      var at = pressedBy[button];
      if (at.release !== null) releasedInCell(what, at.window, at.release);
    });
    var heard = mouseTexts.length;
    hold.buttons.forEach(function (button) {
      drag(700, 560, button);
      press(700, 560, button);
      release(700, 560, button);
    });
    assertEqual(mouseTexts.length, heard, what + ': nothing more reaches a window: ' + mouseTexts.slice(heard));
    restore();
  });
});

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

// A rectangle in window 0 dragged past the top left corner of the area when each change comes: it
// closes at the change at the corner of window 0's new cell, and the release the page hears lies
// there too; the button's later drags and release leave it as it is.
function shapeText(type) {
  return '<?xml version="1.0" encoding="utf-8"?><SnapPolygonList><SnapPolygon><id>1</id>' +
      '<polygonType>' + type + '</polygonType><isClosed>false</isClosed></SnapPolygon></SnapPolygonList>';
}
var rectangle = 0, polygon = 1;
function point(x, y) { return '<point><x>' + x + '</x><y>' + y + '</y></point>'; }
var closed = '<isClosed>true</isClosed><pointList>' + point('0.000000', '0.000000') + point('0.500000', '0.000000') +
    point('0.500000', '0.250000') + point('0.000000', '0.250000') + '</pointList>';
assertEqual(plugin.LBR_SetPlayModeType(6), 0);
changes.filter(function (row) { return !row.during; }).forEach(function (row) {
  plugin.LBR_ClearSnapInfo(0);
  assertEqual(plugin.LBR_SetSnapPolygonInfo(shapeText(rectangle)), 0);
  assertEqual(plugin.LBR_SetSnapDrawMode(0, 1), 0);
  mouseTexts = [];
  press(160, 60);
  drag(-50, -30);
  row.change();
  var shapes = plugin.LBR_GetSnapPolygonInfo();
  assert(shapes.indexOf(closed) >= 0, row.what + ': the rectangle ends at the corner of the cell: ' + shapes);
  releasedInCell(row.what, 0);
  drag(-80, -60);
  release(-80, -60);
  assertEqual(plugin.LBR_GetSnapPolygonInfo(), shapes, row.what + ': the rectangle stays');
  restore();
});

// A polygon clicked out in window 0 and held there by the right button, whose release closes it,
// when each change comes: the change ends that gesture as a right release, so the page hears one
// (type 5) and the polygon closes. (The generic edition closes it at a right press in play mode 9
// and takes no button from a release.)
if (defaultBundle !== 'StandardPlugin') {
  changes.filter(function (row) { return !row.during; }).forEach(function (row) {
    plugin.LBR_ClearSnapInfo(0);
    assertEqual(plugin.LBR_SetSnapPolygonInfo(shapeText(polygon)), 0);
    assertEqual(plugin.LBR_SetSnapDrawMode(0, 2), 0);
    [[40, 30], [200, 30], [120, 200]].forEach(function (p) { press(p[0], p[1]); release(p[0], p[1]); });
    press(120, 200, 1);
    var open = plugin.LBR_GetSnapPolygonInfo();
    assert(open.indexOf('<isClosed>false</isClosed>') >= 0, row.what + ': the right press leaves it open: ' + open);
    row.change();
    releasedInCell(row.what, 0, 5);
    var shapes = plugin.LBR_GetSnapPolygonInfo();
    assert(shapes.indexOf('<isClosed>true</isClosed>') >= 0, row.what + ': the change closes the polygon: ' + shapes);
    release(120, 200, 1);
    restore();
  });
}

plugin.StopRealPlayAll();
destroy(plugin);
