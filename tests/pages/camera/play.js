// Four streams in a 2 x 2 grid: four different moving pictures, an engine message reaching the
// page's event handler, and the refusals of wrong windows and of a second play.

var events = [];
function PluginEventHandler(type, window, param) { events.push([type, window, param]); }
function GetSelectWndInfo(text) {}

var plugin = embed({wndtype: '2', width: 640, height: 480});
var streams = ['sim://pattern?fps=25&w=320&h=240&size=8', 'sim://pattern?fps=20&w=320&h=240&size=16',
               'sim://pattern?fps=15&w=320&h=240&size=24', 'sim://pattern?fps=10&w=320&h=240&size=40'];
engine.clearCalls();
for (var i = 0; i < 4; ++i) {
  assertEqual(plugin.LBR_Play(streams[i], 'user:secret', i, '', ''), 0, 'window ' + i + ' plays');
}
var plays = engine.calls().filter(function (call) { return call.indexOf('MX_Play(') === 0; });
assertEqual(plays.length, 4);
plays.forEach(function (call) { assert(call.indexOf('secret') < 0, 'the authentication text is hidden: ' + call); });

// A playing window refuses a second play; wrong windows are refused with code 5.
assertEqual(plugin.LBR_Play(streams[0], 'user:secret', 0, '', ''), -1);
assertEqual(plugin.LBR_GetLastError(), 6);
[64, -1].forEach(function (index) {
  assertEqual(plugin.LBR_Pause(index), -1, 'pause of window ' + index);
  assertEqual(plugin.LBR_GetLastError(), 5);
  assertEqual(plugin.LBR_Play(streams[0], 'a', index, '', ''), -1, 'play in window ' + index);
  assertEqual(plugin.LBR_GetLastError(), 5);
});

function cellSums(image) {
  var sums = [];
  for (var cell = 0; cell < 4; ++cell) {
    var left = (cell % 2) * 320, top = Math.floor(cell / 2) * 240, sum = 0;
    for (var y = top + 20; y < top + 220; y += 10) {
      for (var x = left + 20; x < left + 300; x += 10) {
        var p = readPixel(image, x, y);
        sum = (sum * 31 + p.red * 7 + p.green * 3 + p.blue) % 1000000007;
      }
    }
    sums.push(sum);
  }
  return sums;
}

var first = null;
function cellsDiffer() {
  for (var a = 0; a < 4; ++a) {
    for (var b = a + 1; b < 4; ++b) if (first[a] === first[b]) return false;
  }
  return true;
}
assert(waitFor(function () {
  runLoop(0.05);
  first = cellSums(snapshot(plugin, 'camera-play-1.png'));
  return cellsDiffer();
}, 5), 'the four cells show pictures of their own: ' + first);
// The patterns repeat after a few frames, so a cell moves when any later snapshot differs.
var moved = [false, false, false, false];
for (var tries = 0; tries < 100 && !moved.every(function (m) { return m; }); ++tries) {
  waitFor(function () { return false; }, 0.1);  // 0.1 s of real time for the engine's frames
  runLoop(0.05);
  var now = cellSums(snapshot(plugin, 'camera-play-2.png'));
  for (var c = 0; c < 4; ++c) moved[c] = moved[c] || now[c] !== first[c];
}
moved.forEach(function (m, c) { assert(m, 'cell ' + c + ' moves'); });

// An engine message on an engine thread reaches the page on the main thread.
var handle = -1;
for (var h = 0; h < 16 && handle < 0; ++h) {
  if (engine.injectMessage(h, 17) === 0) {
    if (waitFor(function () { return events.length > 0; }, 0.3)) handle = h;
  }
}
assert(events.length > 0, 'an engine message reached PluginEventHandler');
assertEqual(events[0][0], 17);
assert(events[0][1] >= 0 && events[0][1] < 4, 'the window of the play: ' + events[0][1]);
assertEqual(events[0][2], 0);

plugin.StopRealPlayAll();
assertEqual(plugin.LBR_Pause(0), -1);
assertEqual(plugin.LBR_GetLastError(), 6);
destroy(plugin);
