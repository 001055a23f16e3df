// A new process reads the settings back, the key from the keychain.

// The page's handler of window selections: the first window selects window 0.
function GetSelectWndInfo(text) {}

var plugin = embed({});
var text = plugin.LBR_GetLocalConfig();
assert(text.indexOf('<ProtocolType>2</ProtocolType>') > 0, text);
assert(text.indexOf('<RecordPath>/data/records</RecordPath>') > 0, text);
assert(text.indexOf('<SecretKey>page-secret</SecretKey>') > 0, 'the key survives the reload');
destroy(plugin);
