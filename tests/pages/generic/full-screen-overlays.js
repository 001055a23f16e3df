// StandardPlugin's overlays and zoom around its full-screen window, whose cells have play layers of
// their own that outlive every instance: a window played while the instance's full screen shows it
// draws its snap line at the size of the full-screen cell there and in its page cell afterwards; zoom
// switched on there and off in the page leaves the cell showing the whole picture; another window
// alone in the same cell draws no line of the first; and after the first instance is destroyed, a new
// one's full screen draws nothing of the old views (the checked build reports a freed view drawn).

function GetSelectWndInfo(text) {}

setScreen(640, 480);
setClock('real');
var small = 'sim://pattern?fps=25&w=320&h=240', large = 'sim://pattern?fps=25&w=704&h=576';
var declaration = '<?xml version="1.0" encoding="utf-8"?>';
var lineColour = [200, 100, 50];
var background = '52,52,52';

var image = null;
function colourAt(x, y) {
  var p = readPixel(image, Math.floor(x), Math.floor(y));
  return p.red + ',' + p.green + ',' + p.blue;
}
function lineNear(x, y) { return colourIn(image, x - 2, x + 2, y - 2, y + 2, lineColour); }
// A snap line anywhere in the image: every eighth column, all rows.
function lineAnywhere() {
  for (var x = 0; x < image.width; x += 8) {
    if (colourIn(image, x, x, 0, image.height - 1, lineColour)) return true;
  }
  return false;
}
// How many of the test pattern's eight bars a picture across the whole image shows.
function barsShown() {
  var seen = {};
  for (var slot = 0; slot < 8; ++slot) seen[colourAt((2 * slot + 1) * image.width / 16, image.height / 2)] = true;
  return Object.keys(seen).length;
}
function shownOnScreen(name, done) {
  return waitFor(function () {
    runLoop(0.05);
    image = snapshotWindow(name);
    return done();
  }, 5);
}
function shownInPage(plugin, name, done) {
  return waitFor(function () {
    runLoop(0.05);
    image = snapshot(plugin, name);
    return done();
  }, 5);
}

// A 2 x 2 grid of 160 x 120 cells in the snap-drawing mode; window 0 has a line across the middle
// of its picture, from a quarter to three quarters of its width.
var plugin = embed({bundle: 'StandardPlugin', wndtype: '2', width: 320, height: 240});
assertEqual(plugin.LBR_SetPlayModeType(6), 0);
assertEqual(plugin.LBR_SetCanFullScreen(1), 0);
assertEqual(plugin.LBR_SetSnapLineInfo(declaration + '<SnapLineList><SnapLine><id>1</id><LineType>0</LineType>' +
    '<color><r>200</r><g>100</g><b>50</b></color><StartPos><x>0.25</x><y>0.5</y></StartPos>' +
    '<EndPos><x>0.75</x><y>0.5</y></EndPos></SnapLine></SnapLineList>'), 0);
assertEqual(plugin.LBR_Play(large, 'user:secret', 1, '', ''), 0);

// Played while the instance's full screen shows it: the line at the size of its 320 x 240 cell.
assertEqual(plugin.LBR_FullScreenDisplay(true), 0);
assertEqual(plugin.LBR_Play(small, 'user:secret', 0, '', ''), 0);
assert(shownOnScreen('generic-fs-overlays-played.png', function () {
  return colourAt(20, 20) !== background && lineNear(160, 120);
}), 'the line across the full-screen cell');
assert(!lineNear(80, 180), 'not at the page cell\'s size');

// Zoom on there, the instance's full screen left, zoom off in the page.
assertEqual(plugin.LBR_EnableZoom(0, 0), 0);
runLoop(0.2);
assertEqual(plugin.LBR_FullScreenDisplay(false), 0);
assert(shownInPage(plugin, 'generic-fs-overlays-page.png', function () { return lineNear(80, 60); }),
       'back in its page cell with its line');
plugin.LBR_DisableZoom(0);

// Window 1 alone in the same cell: its whole picture, no line of window 0.
sendEvent(plugin, {type: 'mouseDown', x: 240, y: 60, clicks: 2});
assert(windows()[0].shown, 'window 1 alone in full screen');
assert(shownOnScreen('generic-fs-overlays-alone.png', function () { return barsShown() === 8; }),
       'the whole picture of window 1, not a cut-out: ' + barsShown() + ' bars');
assert(!lineAnywhere(), 'no line of window 0');
sendWindowEvent({type: 'keyDown', keyCode: 53});
assert(!windows()[0].shown, 'Esc left');

// Back in the instance's full screen, window 0 takes its line there again.
assertEqual(plugin.LBR_FullScreenDisplay(true), 0);
assert(shownOnScreen('generic-fs-overlays-again.png', function () { return lineNear(160, 120); }),
       'the line goes with the window');
assertEqual(plugin.LBR_FullScreenDisplay(false), 0);
plugin.StopRealPlayAll();
destroy(plugin);

// A new instance in the cells the destroyed one used.
var next = embed({bundle: 'StandardPlugin', wndtype: '2', width: 320, height: 240});
assertEqual(next.LBR_SetPlayModeType(6), 0);
assertEqual(next.LBR_Play(small, 'user:secret', 0, '', ''), 0);
assertEqual(next.LBR_FullScreenDisplay(true), 0);
assert(shownOnScreen('generic-fs-overlays-next.png', function () { return colourAt(20, 20) !== background; }),
       'the new instance\'s window 0 plays there');
runLoop(0.2);
image = snapshotWindow('generic-fs-overlays-next.png');
assert(!lineAnywhere(), 'nothing of the destroyed instance\'s windows');
assertEqual(next.LBR_FullScreenDisplay(false), 0);
next.StopRealPlayAll();
destroy(next);
