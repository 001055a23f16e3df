// Load, embed with tag parameters, call methods, read the last error, destroy.

// The page's handler of window selections: the first window selects window 0.
function GetSelectWndInfo(text) {}

var plugin = embed({ wndtype: '2', playmode: 'snapdraw', colors: 'plugin-background:102030', width: 640, height: 480 });
assert(hasLayer(plugin), 'the plug-in hands over its root layer');

var models = setValues(plugin);
assertEqual(models.length, 2, 'drawing and event model chosen');
assertEqual(models[0].variable, NPPV.pluginDrawingModel);
assertEqual(models[0].value, 4, 'the invalidating Core Animation model is preferred');
assertEqual(models[1].variable, NPPV.pluginEventModel);
assertEqual(models[1].value, 1, 'Cocoa events');

assertEqual(plugin.LBR_GetLastError(), 0, 'no failure yet in this process');

// A refused operation leaves its code; a later success does not clear it.
assertEqual(plugin.LBR_SetLocalConfig(''), false);
assertEqual(plugin.LBR_GetLastError(), 5);
assertEqual(plugin.LBR_GetSpecialInfo(1), '');
assertEqual(plugin.LBR_GetLastError(), 5, 'reading the code does not change it');

// The code is the process's, seen by every instance.
var second = embed({});
assertEqual(second.LBR_GetLastError(), 5);
destroy(second);

assertEqual(setWindow(plugin, 800, 600), 0);
destroy(plugin);
assertThrows(function () { plugin.LBR_GetLastError(); }, /./, 'a destroyed instance refuses calls');

// A browser without the Cocoa event model gets no instance.
browserValue(NPNV.supportsCocoaBool, false);
var refused = null;
try {
  embed({});
} catch (error) {
  refused = error;
}
assert(refused !== null, 'embed without Cocoa events fails');
assertEqual(refused.npError, 8);
browserValue(NPNV.supportsCocoaBool, true);

// Only the plain Core Animation model offered: it is taken.
browserValue(NPNV.supportsInvalidatingCoreAnimationBool, false);
var plain = embed({});
assertEqual(setValues(plain)[0].value, 3);
destroy(plain);
