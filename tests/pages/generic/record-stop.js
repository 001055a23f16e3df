// The generic edition's recording stop from a page: a window that is not recording answers 0 and
// asks the engine nothing, a running recording ends with the engine's answer and then answers 0
// again; a window index outside the views is a bad argument.

function GetSelectWndInfo() {}

var plugin = embed({bundle: 'StandardPlugin', width: 320, height: 240});
function stopCalls() { return engine.calls().filter(function (call) { return call.indexOf('MX_StopSave(') === 0; }); }

assertEqual(plugin.LBR_StopSave(0), 0, 'no play, nothing to stop');
assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=320&h=240', 'user:secret', 0, '', ''), 0);
assertEqual(plugin.LBR_StopSave(0), 0, 'playing, not recording');
assertEqual(stopCalls().length, 0, 'the engine was not asked');

assertEqual(plugin.LBR_StartSave(0, 'yard'), 0);
runLoop(1);
assertEqual(plugin.LBR_StopSave(0), 0, 'the engine stopped the recording');
assertEqual(stopCalls().length, 1);
assertEqual(plugin.LBR_StopSave(0), 0, 'the recording has ended');
assertEqual(stopCalls().length, 1, 'and the engine is not asked again');

assertEqual(plugin.LBR_StopSave(64), -1);
assertEqual(plugin.LBR_GetLastError(), 5, 'no window 64');
