// The display of a grid through the page, StandardPlugin against CameraPlugin in the same run:
// 64 windows at 800 x 600 playing 704 x 576 streams at 25 fps. A snapshot with a new picture in
// every cell, less a snapshot right after it with nothing new (the plays paused between), is the
// display of the grid; the median of some rounds. Run by hand: build/tools/lbhost/lbhost bench/page_display.js
// (scriptArgs: the source width and height, 704 and 576 when not given; then the grid's side and the
// plug-in's width and height, 8, 800 and 600 when not given: 1 1920 1080 shows one full-HD cell).

function GetSelectWndInfo(text) {}
function PluginEventHandler() {}

var sourceWidth = scriptArgs.length > 0 ? Number(scriptArgs[0]) : 704;
var sourceHeight = scriptArgs.length > 1 ? Number(scriptArgs[1]) : 576;
var stream = 'sim://pattern?fps=25&w=' + sourceWidth + '&h=' + sourceHeight;
var side = scriptArgs.length > 2 ? Number(scriptArgs[2]) : 8;
var areaWidth = scriptArgs.length > 3 ? Number(scriptArgs[3]) : 800;
var areaHeight = scriptArgs.length > 4 ? Number(scriptArgs[4]) : 600;
var cells = side * side;
var rounds = 15;

function grid(bundle) {
  var plugin = embed({bundle: bundle, wndtype: String(side), width: areaWidth, height: areaHeight});
  for (var i = 0; i < cells; ++i) assertEqual(plugin.LBR_Play(stream, 'bench:bench', i, '', ''), 0);
  return plugin;
}

function eachPlay(plugin, method) {
  for (var i = 0; i < cells; ++i) plugin[method](i);
}

function snapshotMs(plugin, path) {
  var start = Date.now();
  snapshot(plugin, path);
  return Date.now() - start;
}

function median(values) {
  var sorted = values.slice().sort(function (a, b) { return a - b; });
  return sorted[Math.floor(sorted.length / 2)];
}

// The display of one grid in one round: a fresh snapshot less an unchanged one.
function displayMs(plugin, name) {
  eachPlay(plugin, 'LBR_Resume');
  runLoop(0.1);
  eachPlay(plugin, 'LBR_Pause');
  var fresh = snapshotMs(plugin, name + '-fresh.png');
  return fresh - snapshotMs(plugin, name + '-unchanged.png');
}

setClock('real');
var camera = grid('CameraPlugin');
var generic = grid('StandardPlugin');
runLoop(1);
eachPlay(camera, 'LBR_Pause');
eachPlay(generic, 'LBR_Pause');
// The two grids take turns, so that a load on the machine weighs on both alike.
var cameraRounds = [], genericRounds = [];
for (var round = 0; round < rounds; ++round) {
  cameraRounds.push(displayMs(camera, 'camera'));
  genericRounds.push(displayMs(generic, 'generic'));
}
var cameraMs = median(cameraRounds), genericMs = median(genericRounds);
print('source ' + sourceWidth + 'x' + sourceHeight + ': display of ' + cells + ' cells at ' + areaWidth + 'x' + areaHeight + ', CameraPlugin ' + cameraMs +
      ' ms, StandardPlugin ' + genericMs + ' ms, ratio ' + (cameraMs > 0 ? (genericMs / cameraMs).toFixed(2) : 'n/a'));
