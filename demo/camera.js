// The LensBridge demo: CameraPlugin in an 800 x 600 area with a 2 x 2 grid, four simulated
// streams, the page events the plug-in sends, one stream paused and resumed, and a snapshot.

function PluginEventHandler(type, window, param) { print('PluginEventHandler(' + type + ', ' + window + ', ' + param + ')'); }
function GetSelectWndInfo(text) { print('GetSelectWndInfo(' + text + ')'); }
function GetHttpInfo(handle, text) { print('GetHttpInfo(' + handle + ', ' + text + ')'); }

var plugin = embed({wndtype: '2', width: 800, height: 600});
var streams = ['sim://pattern?fps=25&size=8', 'sim://pattern?fps=20&size=16',
               'sim://pattern?fps=15&size=24', 'sim://pattern?fps=10&size=40'];
streams.forEach(function (url, window) {
  var result = plugin.LBR_Play(url, 'demo:demo', window, '', '');
  print('LBR_Play(' + url + ', window ' + window + ') = ' + result);
  if (result !== 0) throw new Error('window ' + window + ' did not play, last error ' + plugin.LBR_GetLastError());
});
runLoop(1);

// An engine message, as a device would send one, reaches the page on the main thread.
for (var handle = 0; handle < 4; ++handle) engine.injectMessage(handle, 17);
waitFor(function () { return false; }, 0.3);

print('LBR_Pause(1) = ' + plugin.LBR_Pause(1));
runLoop(1);
print('LBR_Resume(1) = ' + plugin.LBR_Resume(1));
runLoop(1);

var image = snapshot(plugin, 'demo-out/grid.png');
print('demo-out/grid.png: ' + image.width + ' x ' + image.height);

plugin.StopRealPlayAll();
print('StopRealPlayAll: LBR_Pause(0) = ' + plugin.LBR_Pause(0) + ', last error ' + plugin.LBR_GetLastError());
destroy(plugin);
