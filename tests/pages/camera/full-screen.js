// Full screen on a 640 x 360 screen: the instance's four playing windows in the full-screen window,
// a window maximised there and back, the custom windows dragged in the page and in full screen, one
// window alone by double click, and an instance destroyed in full screen.

var mouseEvents = [];
function MouseEvent(text) { mouseEvents.push(text); }
function GetSelectWndInfo(text) {}

setScreen(640, 360);
var plugin = embed({wndtype: '2', width: 640, height: 480});
for (var i = 0; i < 4; ++i) {
  assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=320&h=240&size=' + (8 + 8 * i), 'user:secret', i, '', ''), 0);
}

// The window under a point of the page (y from the top) or of the full-screen window (y from its
// bottom), as the page hears of it; -1 when none takes the event.
function windowIndexOf(events) {
  if (events.length === 0) return -1;
  var match = /<WndIndex>(\d+)<\/WndIndex>/.exec(events[events.length - 1]);
  return match ? Number(match[1]) : -1;
}
function pageWindowAt(x, y) {
  mouseEvents = [];
  sendEvent(plugin, {type: 'mouseMoved', x: x, y: y});
  return windowIndexOf(mouseEvents);
}
function screenWindowAt(x, y) {
  mouseEvents = [];
  sendWindowEvent({type: 'leftMouseUp', x: x, y: y});
  return windowIndexOf(mouseEvents);
}
function fullScreenWindow() {
  var all = windows();
  assertEqual(all.length, 1, 'one full-screen window for the process');
  return all[0];
}

// Sums of the picture in the cells of a grid of two by two.
function cellSums(image) {
  var sums = [];
  var width = image.width / 2, height = image.height / 2;
  for (var cell = 0; cell < 4; ++cell) {
    var left = (cell % 2) * width, top = Math.floor(cell / 2) * height, sum = 0;
    for (var y = top + 10; y < top + height - 10; y += 8) {
      for (var x = left + 10; x < left + width - 10; x += 8) {
        var p = readPixel(image, x, y);
        sum = (sum * 31 + p.red * 7 + p.green * 3 + p.blue) % 1000000007;
      }
    }
    sums.push(sum);
  }
  return sums;
}
function expectMovingCells(take, what) {
  waitFor(function () { return false; }, 0.2);
  runLoop(0.05);
  var first = cellSums(take());
  var moved = [false, false, false, false];
  for (var tries = 0; tries < 100 && !moved.every(function (m) { return m; }); ++tries) {
    waitFor(function () { return false; }, 0.1);
    runLoop(0.05);
    var now = cellSums(take());
    for (var c = 0; c < 4; ++c) moved[c] = moved[c] || now[c] !== first[c];
  }
  moved.forEach(function (m, c) { assert(m, what + ': cell ' + c + ' moves'); });
}
function expectStillCells(take, what) {
  runLoop(0.05);
  var first = cellSums(take());
  waitFor(function () { return false; }, 0.3);
  runLoop(0.05);
  assertEqual(cellSums(take()).join(), first.join(), what + ': nothing moves');
}

// On: the window is key, screen-sized, above the main menu; the page keeps empty cells.
assertEqual(plugin.LBR_FullScreenDisplay(true), 0);
var shown = fullScreenWindow();
assert(shown.shown && shown.key, 'the full-screen window is shown and key');
assertEqual([shown.frame.x, shown.frame.y, shown.frame.width, shown.frame.height].join(), '0,0,640,360');
assertEqual(shown.level, 25, 'the main menu level + 1');
assertEqual(presentationOptions(), 34, 'Dock hidden, process switching off');
assertEqual(monitorCount(), 1);
expectMovingCells(function () { return snapshotWindow('camera-full-screen.png'); }, 'full screen');
expectStillCells(function () { return snapshot(plugin, 'camera-full-screen-page.png'); }, 'the page');
assertEqual(plugin.LBR_FullScreenDisplay(true), -1, 'on twice');

// A double click maximises window 0: it alone takes events; Esc brings the four back, Esc again leaves.
assertEqual(screenWindowAt(480, 90), 3);
sendWindowEvent({type: 'leftMouseDown', x: 160, y: 270, clicks: 2});
assertEqual(screenWindowAt(480, 90), 0, 'maximised window 0 covers the screen');
sendWindowEvent({type: 'keyDown', keyCode: 53});
assert(fullScreenWindow().shown, 'the first Esc stays in full screen');
assertEqual(screenWindowAt(480, 90), 3, 'the four are back');
sendWindowEvent({type: 'keyDown', keyCode: 53});
assert(!fullScreenWindow().shown, 'the second Esc leaves');
assertEqual(presentationOptions(), 0, 'the options from before');
assertEqual(monitorCount(), 0);
expectMovingCells(function () { return snapshot(plugin, 'camera-full-screen-back.png'); }, 'the page again');
assertEqual(pageWindowAt(480, 360), 3);

// Wrong argument type: the call is refused with code 5; off while off: -1.
assertThrows(function () { plugin.LBR_FullScreenDisplay(1); }, /refused/);
assertEqual(plugin.LBR_GetLastError(), 5);
assertEqual(plugin.LBR_FullScreenDisplay(false), -1);

// Custom windows: 1 and 2 movable, 3 fixed; window 1 dragged in the page, window 2 in full screen.
function customWindow(id, x, y, width, height, editType) {
  return '<CustomWindow><id>' + id + '</id><StartPos><x>' + x + '</x><y>' + y + '</y></StartPos><WHLength><width>' +
         width + '</width><height>' + height + '</height></WHLength><EditType>' + editType + '</EditType></CustomWindow>';
}
plugin.LBR_ArrangeCustomWindow('<?xml version="1.0" encoding="utf-8"?><CustomWindowList>' +
                               customWindow(1, 0, 0, 0.25, 0.25, 1) + customWindow(2, 0.5, 0, 0.25, 0.25, 1) +
                               customWindow(3, 0, 0.5, 0.5, 0.5, 2) + '</CustomWindowList>');
assertEqual(pageWindowAt(40, 60), 0);
assertEqual(pageWindowAt(360, 60), 1);
assertEqual(pageWindowAt(100, 300), 2);
assertEqual(pageWindowAt(500, 300), -1, 'window 4 is hidden');
sendEvent(plugin, {type: 'mouseDown', x: 40, y: 60});
sendEvent(plugin, {type: 'mouseDragged', x: 140, y: 60});
sendEvent(plugin, {type: 'mouseUp', x: 140, y: 60});
assertEqual(pageWindowAt(40, 60), -1, 'window 1 left its place');
assertEqual(pageWindowAt(250, 60), 0, 'and moved by 100 points');

assertEqual(plugin.LBR_FullScreenDisplay(true), 0);
// Window 2 on the screen: x 320 to 480, y 270 to 360 from the bottom.
sendWindowEvent({type: 'leftMouseDown', x: 400, y: 300, clicks: 1});
sendWindowEvent({type: 'leftMouseDragged', x: 480, y: 300});
sendWindowEvent({type: 'leftMouseUp', x: 480, y: 300});
assertEqual(screenWindowAt(330, 300), -1, 'window 2 moved on the screen');
assertEqual(screenWindowAt(420, 300), 1);
sendWindowEvent({type: 'keyDown', keyCode: 53});
assert(!fullScreenWindow().shown);
assertEqual(pageWindowAt(250, 60), 0, 'window 1 keeps its page drag');
assertEqual(pageWindowAt(330, 60), -1, 'window 2 left its place');
assertEqual(pageWindowAt(450, 60), 1, 'and kept its full-screen drag');
assertEqual(pageWindowAt(100, 300), 2);

// One window alone by double click in the grid, and back with Esc.
plugin.LBR_ArrangeWindow(2);
sendEvent(plugin, {type: 'mouseDown', x: 160, y: 360, clicks: 2});
shown = fullScreenWindow();
assert(shown.shown && shown.key, 'window 2 alone in full screen');
assertEqual(monitorCount(), 1);
assertEqual(screenWindowAt(600, 300), 2, 'it covers the screen');
assertEqual(plugin.LBR_FullScreenDisplay(true), -1, 'the window shows a view already');
sendWindowEvent({type: 'keyDown', keyCode: 53});
assert(!fullScreenWindow().shown);
assertEqual(monitorCount(), 0);
assertEqual(pageWindowAt(160, 360), 2, 'back in its cell');

// An instance destroyed in full screen leaves no window shown and no monitor.
assertEqual(plugin.LBR_FullScreenDisplay(true), 0);
destroy(plugin);
assert(!fullScreenWindow().shown);
assertEqual(monitorCount(), 0);
assertEqual(presentationOptions(), 0);
sendWindowEvent({type: 'leftMouseDown', x: 100, y: 100, clicks: 2});
sendWindowEvent({type: 'keyDown', keyCode: 53});
