// Sets the settings with a secret key; the runner checks the file afterwards.

// The page's handler of window selections: the first window selects window 0.
function GetSelectWndInfo(text) {}

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
var plugin = embed({});

var defaults = plugin.LBR_GetLocalConfig();
assert(defaults.indexOf(declaration + '<LocalConfigInfo>') === 0, 'settings text: ' + defaults);
assert(defaults.indexOf('<ProtocolType>0</ProtocolType>') > 0);
assert(defaults.indexOf('<IVSMode>0</IVSMode>') > 0);

assertEqual(plugin.LBR_SetLocalConfig(declaration + '<LocalConfigInfo><ProtocolType>2</ProtocolType>' +
    '<RecordPath>/data/records</RecordPath><SecretKey>page-secret</SecretKey><IVSMode>1</IVSMode></LocalConfigInfo>'), true);
var text = plugin.LBR_GetLocalConfig();
assert(text.indexOf('<ProtocolType>2</ProtocolType>') > 0, text);
assert(text.indexOf('<SecretKey>page-secret</SecretKey>') > 0, 'the page reads its key back');

assertEqual(plugin.LBR_SetLocalConfig(declaration + '<LocalConfigInfo><ProtocolType>'), false);
assertEqual(plugin.LBR_GetLastError(), 22);
assert(plugin.LBR_GetLocalConfig().indexOf('<ProtocolType>2</ProtocolType>') > 0, 'a refused text changes nothing');

destroy(plugin);
