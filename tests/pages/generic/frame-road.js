// The generic edition's frame road from a page: four streams in a 2 x 2 grid played without a
// window, whose decoded frames the play layers draw and which move; the last error 600 after each
// play; a recording of a few seconds; a stopped cell that clears; a reverse play that shows its
// frames.

// A layout selects window 0 and tells the page.
function GetSelectWndInfo(text) {}

var plugin = embed({bundle: 'StandardPlugin', wndtype: '2', width: 640, height: 480});

var started = engine.calls();
assert(started.some(function (call) { return call.indexOf('MX_SetMessageHandler(') === 0; }), 'message handler');
assert(!started.some(function (call) { return call.indexOf('MX_SetHttpRequestCallBack(') === 0; }), 'no HTTP answers');

engine.clearCalls();
for (var i = 0; i < 4; ++i) {
  assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=320&h=240&size=' + (8 + 8 * i), 'user:secret', i, '', ''), 0);
  assertEqual(plugin.LBR_GetLastError(), 600, 'the IVS slot is empty: 600 after play ' + i);
}
var plays = engine.calls().filter(function (call) { return call.indexOf('MX_Play(') === 0; });
assertEqual(plays.length, 4);
plays.forEach(function (call) {
  assert(/, \*\*\*, 0, NULL, "", "", 0\)$/.test(call), 'seven arguments and no window: ' + call);
});
assertEqual(engine.calls().filter(function (call) { return call.indexOf('MX_SetDisplayCallBack(') === 0; }).length, 4);

// One sample point in the middle of each cell of a snapshot.
function cellPixel(image, cell) {
  var p = readPixel(image, (cell % 2) * 320 + 160, Math.floor(cell / 2) * 240 + 120);
  return p.red + ',' + p.green + ',' + p.blue;
}
function cellPixels(image) { return [0, 1, 2, 3].map(function (cell) { return cellPixel(image, cell); }); }
var background = '52,52,52';

setClock('real');
var first = null;
waitFor(function () {
  runLoop(0.05);
  first = cellPixels(snapshot(plugin, 'generic-grid-1.png'));
  return first.every(function (pixel) { return pixel !== background; });
}, 5);
first.forEach(function (pixel, cell) { assert(pixel !== background, 'cell ' + cell + ' shows a frame: ' + pixel); });
var moved = [false, false, false, false];
for (var tries = 0; tries < 100 && !moved.every(function (m) { return m; }); ++tries) {
  runLoop(0.1);
  var now = cellPixels(snapshot(plugin, 'generic-grid-2.png'));
  for (var c = 0; c < 4; ++c) moved[c] = moved[c] || now[c] !== first[c];
}
moved.forEach(function (m, c) { assert(m, 'cell ' + c + ' moves'); });

// A recording of a few seconds in today's folder for the stream type of these addresses.
function pad(number) { return (number < 10 ? '0' : '') + number; }
function setting(name) { return new RegExp('<' + name + '>([^<]*)</' + name + '>').exec(plugin.LBR_GetLocalConfig())[1]; }
var today = new Date();
var folder = setting('PlaybackFilePath') + '/' + today.getFullYear() + '-' + pad(today.getMonth() + 1) + '-' +
             pad(today.getDate());
assertEqual(plugin.LBR_StartSave(1, 'yard'), 0);
runLoop(2);
assertEqual(plugin.LBR_StopSave(1), 0);
assert(fileSize(folder + '/yard.mp4') > 24, 'the recording holds frames');

// A stopped cell clears to its background; the others keep playing.
assertEqual(plugin.LBR_Stop(3), 0);
assert(waitForRepaint(plugin), 'a repaint tick after the stop');
var afterStop = snapshot(plugin, 'generic-grid-3.png');
assertEqual(cellPixel(afterStop, 3), background, 'the stopped cell clears');
assert(cellPixel(afterStop, 0) !== background, 'cell 0 still plays');

// A reverse play in the stopped cell shows its frames too.
engine.clearCalls();
assertEqual(plugin.LBR_GetLastError(), 600);
assertEqual(plugin.LBR_ReversePlay('sim://pattern?fps=25&w=320&h=240', 'user:secret', 3, '', ''), 0);
assertEqual(plugin.LBR_GetLastError(), 600, 'a reverse play asks for no analysis overlay: the code stays');
var reverse = engine.calls().filter(function (call) { return call.indexOf('MX_ReversePlay(') === 0; });
assertEqual(reverse.length, 1);
assert(/, NULL, "", ""\)$/.test(reverse[0]), 'no window: ' + reverse[0]);
var shown = false;
for (var attempt = 0; attempt < 100 && !shown; ++attempt) {
  runLoop(0.1);
  shown = cellPixel(snapshot(plugin, 'generic-grid-4.png'), 3) !== background;
}
assert(shown, 'the reverse play shows its frames');

plugin.StopRealPlayAll();
assert(waitForRepaint(plugin), 'a repaint tick after the stops');
cellPixels(snapshot(plugin, 'generic-grid-5.png')).forEach(function (pixel, cell) {
  assertEqual(pixel, background, 'cell ' + cell + ' clears after the stop of every play');
});
destroy(plugin);
