// StandardPlugin's full screens from a page, on a 640 x 360 screen: a paused window double-clicked
// shows its last frame in the full-screen window at once and, after new frames there, the last of
// them back in its cell; the instance's full screen of a 3 x 3 grid shows windows 0 to 8 in order,
// once, and Esc leaves.

var selected = [];
function GetSelectWndInfo(text) { selected.push(Number(/<SelectWnd>(\d+)<\/SelectWnd>/.exec(text)[1])); }

setScreen(640, 360);
var plugin = embed({bundle: 'StandardPlugin', wndtype: '2', width: 640, height: 480});
for (var i = 0; i < 4; ++i) {
  assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=320&h=240', 'user:secret', i, '', ''), 0);
}
var windowZeroPlay = engine.openPlays()[0];
setClock('real');

var background = '52,52,52';
function colourAt(image, x, y) {
  var p = readPixel(image, Math.floor(x), Math.floor(y));
  return p.red + ',' + p.green + ',' + p.blue;
}
// The eight bars of the test pattern across the middle of an area of an image (y from the top).
function bars(image, left, top, width, height) {
  var shown = [];
  for (var slot = 0; slot < 8; ++slot) {
    shown.push(colourAt(image, left + (2 * slot + 1) * width / 16, top + height / 2));
  }
  return shown.join(' ');
}
function cellZero() { return bars(snapshot(plugin, 'generic-full-screen-cell.png'), 0, 0, 320, 240); }
function wholeWindow() { return bars(snapshotWindow('generic-full-screen-view.png'), 0, 0, 640, 360); }
// Window 0 paused on a frame that `take` shows otherwise than `old`; what it shows then, once the
// frame sent last has arrived and been drawn.
function pausedOtherThan(take, old) {
  for (var tries = 0; tries < 20; ++tries) {
    plugin.LBR_Resume(0);
    waitFor(function () { runLoop(0.02); var now = take(); return now !== old && now.indexOf(background) < 0; }, 5);
    assertEqual(plugin.LBR_Pause(0), 0);
    assert(waitForPausedFrames(windowZeroPlay), 'the frames of window 0 arrived');
    assert(waitForRepaint(plugin), 'a repaint tick');
    var shown = take();
    if (shown !== old && shown.indexOf(background) < 0) return shown;
  }
  throw new Error('window 0 shows no new frame');
}

// Paused, then double-clicked: the full-screen window shows the same frame before any new one.
var normal = pausedOtherThan(cellZero, '');
sendEvent(plugin, {type: 'mouseDown', x: 160, y: 120, clicks: 2});
assertEqual(monitorCount(), 1);
assert(windows()[0].shown, 'window 0 alone in full screen');
assertEqual(wholeWindow(), normal, 'its last frame at once');

// A single click passes on; new frames go to the full screen; a double click there leaves and the
// cell shows the full screen's last frame.
selected = [];
sendWindowEvent({type: 'leftMouseDown', x: 320, y: 180, clicks: 1});
assertEqual(selected.join(), '', 'a single click reaches no window');
assertEqual(monitorCount(), 1);
var latest = pausedOtherThan(wholeWindow, normal);
sendWindowEvent({type: 'leftMouseDown', x: 320, y: 180, clicks: 2});
assertEqual(monitorCount(), 0);
assert(!windows()[0].shown, 'the double click left');
assert(waitForRepaint(plugin), 'a repaint tick');
assertEqual(cellZero(), latest, 'back in its cell with the last frame at the next repaint tick');
assertEqual(plugin.LBR_Resume(0), 0);

// The instance's full screen of a 3 x 3 grid: windows 0 to 8 in their cells, the playing ones
// showing frames; once only; Esc leaves.
plugin.LBR_ArrangeWindow(3);
assertEqual(plugin.LBR_FullScreenDisplay(false), -1, 'off while off');
assertEqual(plugin.LBR_FullScreenDisplay(true), 0);
assertEqual(plugin.LBR_FullScreenDisplay(true), -1, 'on while on');
assertEqual(monitorCount(), 1);
var cellWidth = 640 / 3, cellHeight = 120;
var image = null;
// A point near the left of a cell of the 3 x 3 grid (y from the top).
function shownIn(cell) { return colourAt(image, (cell % 3) * cellWidth + 6, Math.floor(cell / 3) * cellHeight + 60); }
waitFor(function () {
  runLoop(0.05);
  image = snapshotWindow('generic-full-screen-grid.png');
  return [0, 1, 2, 3].every(function (cell) { return shownIn(cell) !== background; });
}, 5);
selected = [];
for (var cell = 0; cell < 9; ++cell) {
  assertEqual(shownIn(cell) === background, cell >= 4, 'window ' + cell + (cell < 4 ? ' shows a frame' : ' is idle'));
  var column = cell % 3, row = Math.floor(cell / 3);
  sendWindowEvent({type: 'leftMouseDown', x: (column + 0.5) * cellWidth, y: 360 - (row + 0.5) * cellHeight, clicks: 1});
}
assertEqual(selected.join(), '0,1,2,3,4,5,6,7,8', 'the windows in order');
sendWindowEvent({type: 'keyDown', keyCode: 53});
assertEqual(monitorCount(), 0);
assert(!windows()[0].shown, 'Esc left');
assertEqual(plugin.LBR_FullScreenDisplay(false), -1, 'off already');

plugin.StopRealPlayAll();
destroy(plugin);
