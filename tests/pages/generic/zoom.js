// The generic edition's drag zoom from a page: the layer itself shows the dragged area of the
// picture across the whole cell, a reverse drag the whole picture, type 2 is refused and
// LBR_DisableZoom gives the whole picture back; electronic zoom tells the page nothing, the 3D
// positioning sends its text to ZoomInfoCallback; a stop ends the zoom, and zoom switched on again
// shows the whole picture until a drag.
//
// The stand-in's picture is eight upright bars, 88 pixels wide in a 704 x 576 picture, each frame
// moving the colours one bar to the left. The play is paused and stepped one frame at a time, so
// every picture shown is known from the first step's: s steps later bar k shows the colour of bar
// k + s of that frame. Each picture is taken once the engine has handed over every frame it sent
// and a repaint tick has asked the layer to draw it, never after a guessed time: a frame sent just
// before the pause may still be on its way, and eight frames on a picture looks the same again.

var zoomTexts = [];
function ZoomInfoCallback(text) { zoomTexts.push(text); }
function GetSelectWndInfo(text) {}
function MouseEvent(text) { throw new Error('the generic edition posts no mouse text: ' + text); }

var background = '52,52,52';
var image = null;
function colourAt(x, y) {
  var p = readPixel(image, x, y);
  return p.red + ',' + p.green + ',' + p.blue;
}
// A 352 x 288 cell over the whole picture shows bar k from x 44 k to 44 k + 44.
function wholePictureBars() {
  var bars = [];
  for (var k = 0; k < 8; ++k) bars.push(colourAt(44 * k + 22, 144));
  return bars;
}

var plugin = embed({bundle: 'StandardPlugin', wndtype: '1', width: 352, height: 288});
assertEqual(plugin.LBR_EnableZoom(0, 0), -1, 'no play');
assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=704&h=576', 'user:secret', 0, '', ''), 0);
setClock('real');
assert(waitFor(function () {
  runLoop(0.1);
  image = snapshot(plugin, 'generic-zoom-0.png');
  return colourAt(176, 144) !== background;
}, 5), 'the play shows its frames');

// The picture of the engine's play once its frames up to `frames` have arrived and been drawn.
var playHandle = engine.openPlays()[0];
function pictureOfFrame(frames, name) {
  assert(waitForPausedFrames(playHandle, frames), name + ': frame ' + frames + ' arrived');
  assert(waitForRepaint(plugin), name + ': a repaint tick');
  image = snapshot(plugin, name);
}
function pause(name) {
  assertEqual(plugin.LBR_Pause(0), 0);
  pictureOfFrame(engine.playInfo(playHandle).frames, name);
}
// Each step: one frame forward, then its picture.
function step(name) {
  var frames = engine.playInfo(playHandle).frames + 1;
  assertEqual(plugin.LBR_FrameForward(0), 0);
  pictureOfFrame(frames, name);
}
pause('generic-zoom-0.png');
step('generic-zoom-1.png');
var known = wholePictureBars();
known.forEach(function (colour, k) { assert(colour !== known[(k + 1) % 8], 'bar ' + k + ' differs from the next'); });
function expectWholePicture(stepsOn, what) {
  for (var k = 0; k < 8; ++k) {
    [20, 144, 270].forEach(function (y) {
      assertEqual(colourAt(44 * k + 22, y), known[(k + stepsOn) % 8], what + ': bar ' + k + ' at y ' + y);
    });
  }
}

function drag(from, to) {
  sendEvent(plugin, {type: 'mouseDown', x: from[0], y: from[1]});
  sendEvent(plugin, {type: 'mouseDragged', x: to[0], y: to[1]});
  sendEvent(plugin, {type: 'mouseUp', x: to[0], y: to[1]});
}

// The drag (10, 10) to (110, 60) is the picture's area 20 to 220 across, 20 to 120 down: bars 0, 1
// and 2, cut at x 68 and 156 of the area, at 119.68 and 274.56 of the cell.
function expectZoomedArea(stepsOn, what) {
  [[60, 0], [197, 1], [313, 2]].forEach(function (sample) {
    [20, 144, 270].forEach(function (y) {
      assertEqual(colourAt(sample[0], y), known[(sample[1] + stepsOn) % 8], what + ': x ' + sample[0] + ', y ' + y);
    });
  });
}

assertEqual(plugin.LBR_EnableZoom(0, 0), 0);
drag([10, 10], [110, 60]);
step('generic-zoom-2.png');
expectZoomedArea(1, 'zoomed');

drag([110, 60], [10, 10]);
step('generic-zoom-3.png');
expectWholePicture(2, 'a reverse drag');

drag([10, 10], [110, 60]);
step('generic-zoom-4.png');
expectZoomedArea(3, 'zoomed again');

assertEqual(plugin.LBR_EnableZoom(0, 2), -1, 'type 2');
assertEqual(plugin.LBR_EnableZoom(0, 3), -1, 'type 3');
step('generic-zoom-5.png');
expectZoomedArea(4, 'a refused type leaves the zoom');

plugin.LBR_DisableZoom(0);
step('generic-zoom-6.png');
expectWholePicture(5, 'zoom disabled');
assertEqual(zoomTexts.length, 0, 'electronic zoom tells the page nothing');

// The 3D positioning: the drag goes to the page as a text, the picture stays whole.
assertEqual(plugin.LBR_EnableZoom(0, 1), 0);
drag([10, 10], [110, 60]);
runLoop(0.1);
assertEqual(zoomTexts.length, 1, 'one text for the drag');
assert(zoomTexts[0].indexOf('<Set3DZoom>') >= 0, 'a 3D positioning text: ' + zoomTexts[0]);
step('generic-zoom-7.png');
expectWholePicture(6, '3D positioning');
plugin.LBR_DisableZoom(0);

// A stop ends the zoom. Zoom switched on before the next play's first frame, and zoom switched off
// and on again at once, show the whole picture until a drag.
assertEqual(plugin.LBR_EnableZoom(0, 0), 0);
drag([10, 10], [110, 60]);
assertEqual(plugin.LBR_Stop(0), 0);
assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=704&h=576', 'user:secret', 0, '', ''), 0);
assertEqual(plugin.LBR_EnableZoom(0, 0), 0, 'zoom again after the stop');
playHandle = engine.openPlays()[0];
pause('generic-zoom-8.png');
step('generic-zoom-8.png');
var shift = [0, 1, 2, 3, 4, 5, 6, 7].filter(function (s) {
  return wholePictureBars().every(function (colour, k) { return colour === known[(k + s) % 8]; });
});
assertEqual(shift.length, 1, 'the new play shows its whole picture: ' + wholePictureBars().join(' '));
drag([10, 10], [110, 60]);
step('generic-zoom-9.png');
expectZoomedArea(shift[0] + 1, 'the new play zoomed');
plugin.LBR_DisableZoom(0);
assertEqual(plugin.LBR_EnableZoom(0, 0), 0);
step('generic-zoom-10.png');
expectWholePicture(shift[0] + 2, 'zoom switched off and on again');
plugin.LBR_DisableZoom(0);

assertEqual(plugin.LBR_EnableZoom(64, 0), -1);
assertEqual(plugin.LBR_GetLastError(), 5, 'no window 64');
destroy(plugin);
