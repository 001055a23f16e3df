// A method called with arguments of the wrong type is refused with code 5.

// The page's handler of window selections: the first window selects window 0.
function GetSelectWndInfo(text) {}

var plugin = embed({});

assertThrows(function () { plugin.LBR_SetLocalConfig(5); }, /refused/, 'a number for a text');
assertEqual(plugin.LBR_GetLastError(), 5);

assertEqual(plugin.LBR_SetSpecialInfo('<x/>', 1), -1);
assertThrows(function () { plugin.LBR_SetSpecialInfo('<x/>'); }, /refused/, 'a missing argument');
assertEqual(plugin.LBR_GetLastError(), 5);

assertThrows(function () { plugin.LBR_GetSpecialInfo(null); }, /refused/, 'null for a number');
assertThrows(function () { plugin.LBR_CheckPluginUpdate({}); }, /refused/, 'an object for a text');
assertEqual(plugin.LBR_GetLastError(), 5);

// A text holding a zero byte would reach the method cut short.
assertEqual(plugin.LBR_SetSpecialInfo('<x', 1), -1);
assertEqual(plugin.LBR_GetLastError(), 22);
assertThrows(function () { plugin.LBR_SetSpecialInfo('<x/>\u0000<y/>', 1); }, /refused/, 'a text with a zero byte');
assertEqual(plugin.LBR_GetLastError(), 5);

// A number with a fraction is truncated and accepted.
assertEqual(plugin.LBR_GetSpecialInfo(1.9), '');

destroy(plugin);
