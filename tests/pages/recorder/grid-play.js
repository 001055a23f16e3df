// The recorder edition from a page: four streams in a 2 x 2 grid that move, the last error 600
// after each play, a recording of a few seconds, a voice talk in the recorder's forms, a download
// started without a free-space test, and the names this edition does not register.

function GetSelectWndInfo(text) { throw new Error('a layout selects no window in this edition: ' + text); }

var plugin = embed({bundle: 'RecorderPlugin', wndtype: '2', width: 640, height: 480});

// At start the recorder edition registers the message handler and the HTTP answers, no fisheye information.
var started = engine.calls();
assert(started.some(function (call) { return call.indexOf('MX_SetMessageHandler(') === 0; }), 'message handler');
assert(started.some(function (call) { return call.indexOf('MX_SetHttpRequestCallBack(') === 0; }), 'HTTP answers');
assert(!started.some(function (call) { return call.indexOf('MX_SetFishMsgCallBack(') === 0; }), 'no fish information');

['LBR_ExportFile', 'LBR_StartVoiceTalk_V20', 'LBR_ArrangeCustomWindow', 'LBR_EnableIVS', 'LBR_GetHttpErrorInfo',
 'LBR_GetDecryptString', 'LBR_SetSnapPointInfo', 'LBR_StartFishListener'].forEach(function (name) {
  assert(!(name in plugin), name + ' is no method of the recorder edition');
});
assert('LBR_StartVoiceTalkEx' in plugin && 'GetFileVersion' in plugin, 'the registered names are methods');

engine.clearCalls();
for (var i = 0; i < 4; ++i) {
  assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=320&h=240&size=' + (8 + 8 * i), 'user:secret', i, '', ''), 0);
  assertEqual(plugin.LBR_GetLastError(), 600, 'the fire overlay slot is empty: 600 after play ' + i);
}
engine.calls().filter(function (call) { return call.indexOf('MX_Play(') === 0; }).forEach(function (call) {
  assert(/, 0, NULL\)$/.test(call), 'the recorder play has eight arguments: ' + call);
});
assert(engine.calls().every(function (call) { return call.indexOf('MX_SetOverlayPriInfoFlag') < 0; }));

// One sample point in the middle of each cell of a snapshot.
function cellPixels(image) {
  var pixels = [];
  for (var cell = 0; cell < 4; ++cell) {
    var p = readPixel(image, (cell % 2) * 320 + 160, Math.floor(cell / 2) * 240 + 120);
    pixels.push(p.red + ',' + p.green + ',' + p.blue);
  }
  return pixels;
}
setClock('real');
runLoop(0.5);
var first = cellPixels(snapshot(plugin, 'recorder-grid-1.png'));
var moved = [false, false, false, false];
for (var tries = 0; tries < 100 && !moved.every(function (m) { return m; }); ++tries) {
  runLoop(0.1);
  var now = cellPixels(snapshot(plugin, 'recorder-grid-2.png'));
  for (var c = 0; c < 4; ++c) moved[c] = moved[c] || now[c] !== first[c];
}
moved.forEach(function (m, c) { assert(m, 'cell ' + c + ' moves'); });

// A recording of a few seconds in today's playback folder.
function pad(number) { return (number < 10 ? '0' : '') + number; }
function setting(name) { return new RegExp('<' + name + '>([^<]*)</' + name + '>').exec(plugin.LBR_GetLocalConfig())[1]; }
var today = new Date();
var folder = setting('PlaybackFilePath') + '/' + today.getFullYear() + '-' + pad(today.getMonth() + 1) + '-' +
             pad(today.getDate());
assertEqual(plugin.LBR_StartSave(1, 'yard'), 0);
runLoop(2);
assertEqual(plugin.LBR_StopSave(1), 0);
assert(fileSize(folder + '/yard.mp4') > 24, 'the recording holds frames');

// Voice talk: four texts and three numbers for the engine.
engine.clearCalls();
assertEqual(plugin.LBR_StartVoiceTalk('sim://device', 'user:secret', 'g711', '', 1), 0);
assertEqual(plugin.LBR_StartVoiceTalkEx('sim://device', 'user:secret', 'g711', '', 1, 2, 3), -1, 'one talk at a time');
assertEqual(plugin.LBR_GetLastError(), 6);
assertEqual(plugin.LBR_StopVoiceTalk(), 0);
assertEqual(plugin.LBR_StartVoiceTalkEx('sim://device', 'user:secret', 'g711', '', 1, 2, 3), 0);
assertEqual(plugin.LBR_StopVoiceTalk(), 0);
var talks = engine.calls().filter(function (call) { return call.indexOf('MX_StartVoiceTalk(') === 0; });
assertEqual(talks.length, 2);
assert(/, 1, -1, -1\)$/.test(talks[0]), talks[0]);
assert(/, 1, 2, 3\)$/.test(talks[1]), talks[1]);

// A download starts.
var download = plugin.LBR_StartDownloadEx('sim://clip?size=1000&pause=3600000', 'user:secret', 'clip', '', '');
assert(download >= 0, 'the download starts: ' + download);
assertEqual(plugin.LBR_StopDownload(download), 0);

plugin.StopRealPlayAll();
destroy(plugin);
