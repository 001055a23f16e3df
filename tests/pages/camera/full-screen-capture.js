// The instance's full screen on a 640 x 360 screen, its four windows in a 2 x 2 grid of 320 x 180
// cells: a left press takes the pointer for its window as in the page, so a band dragged from cell
// 0 and released over cell 1 ends in window 0 at the nearest point of its cell, and window 1 sends
// nothing; a second left press (the first one's release lost) first ends the first band. Points
// of the full-screen window count y from its bottom.

var zoomTexts = [];
function ZoomInfoCallback(text) { zoomTexts.push(text); }
function GetSelectWndInfo(text) {}
function MouseEvent(text) {}

setScreen(640, 360);
var plugin = embed({ wndtype: '2', width: 640, height: 480 });
for (var window = 0; window < 4; ++window) {
  assertEqual(plugin.LBR_Play('sim://pattern?w=320&h=240', 'user:secret', window, '', ''), 0, 'window ' + window);
}
assertEqual(plugin.LBR_EnableZoom(0, 1), 0);
assertEqual(plugin.LBR_EnableZoom(1, 1), 0);
assertEqual(plugin.LBR_FullScreenDisplay(true), 0);

function band(start, end) {
  return '<?xml version="1.0" encoding="utf-8"?><Set3DZoom><StartPoint><positionX>' + start[0] +
      '</positionX><positionY>' + start[1] + '</positionY></StartPoint><EndPoint><positionX>' + end[0] +
      '</positionX><positionY>' + end[1] + '</positionY></EndPoint></Set3DZoom>';
}

// Cell 0 holds x 0 to 320, y 180 to 360: the press at its layer point (160, 90), the release over
// cell 1 at the right edge of cell 0, 60 below its top.
sendWindowEvent({ type: 'leftMouseDown', x: 160, y: 270 });
sendWindowEvent({ type: 'leftMouseDragged', x: 400, y: 290 });
sendWindowEvent({ type: 'leftMouseDragged', x: 480, y: 300 });
sendWindowEvent({ type: 'leftMouseUp', x: 480, y: 300 });
assertEqual(zoomTexts.join(' | '), band([127, 127], [255, 85]));

// The capture ended with the release: a click in cell 1 is window 1's own.
zoomTexts = [];
sendWindowEvent({ type: 'leftMouseDown', x: 400, y: 270 });
sendWindowEvent({ type: 'leftMouseUp', x: 400, y: 270 });
assertEqual(zoomTexts.join(' | '), band([63, 127], [63, 127]));

// A left press over cell 1 while window 0's band is open (its release was lost) ends that band at
// its last point, as its release would, and starts window 1's band where it is pressed.
zoomTexts = [];
sendWindowEvent({ type: 'leftMouseDown', x: 160, y: 270 });
sendWindowEvent({ type: 'leftMouseDragged', x: 200, y: 300 });
sendWindowEvent({ type: 'leftMouseDown', x: 400, y: 270 });
assertEqual(zoomTexts.join(' | '), band([127, 127], [159, 85]), 'the second press ends window 0\'s band');
sendWindowEvent({ type: 'leftMouseDragged', x: 420, y: 300 });
sendWindowEvent({ type: 'leftMouseUp', x: 420, y: 300 });
assertEqual(zoomTexts.join(' | '), band([127, 127], [159, 85]) + ' | ' + band([63, 127], [79, 85]));

sendWindowEvent({ type: 'keyDown', keyCode: 53 });
plugin.StopRealPlayAll();
destroy(plugin);
