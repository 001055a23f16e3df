// The recorder edition redraws a playing window at every repaint tick, new picture or not: with the
// play paused no frame arrives, yet each change of a snap line shows after one tick.

var plugin = embed({bundle: 'RecorderPlugin', wndtype: '1', playmode: 'snapdraw', width: 704, height: 576});
assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=704&h=576', 'user:secret', 0, '', ''), 0);
assertEqual(plugin.LBR_Pause(0), 0);
runLoop(0.2);

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
function lineList(c) {
  return declaration + '<SnapLineList><SnapLine><id>1</id><LineTypeEx>0</LineTypeEx><color><r>' + c[0] +
         '</r><g>' + c[1] + '</g><b>' + c[2] + '</b></color><StartPos><x>0.0625</x><y>0.125</y></StartPos>' +
         '<EndPos><x>0.4375</x><y>0.125</y></EndPos></SnapLine></SnapLineList>';
}
function lineShows(c) { return colourIn(snapshot(plugin, 'recorder-overlay-ticks.png'), 174, 178, 70, 74, c); }

// Each snapshot draws what is due, so the window has nothing left to draw before each change.
[[200, 100, 50], [60, 180, 90]].forEach(function (c) {
  assert(!lineShows(c), 'not yet ' + c);
  assertEqual(plugin.LBR_SetSnapLineInfo(lineList(c)), 0);
  runLoop(0.04);
  assert(lineShows(c), 'the line in ' + c + ' one tick later');
});

plugin.StopRealPlayAll();
destroy(plugin);
