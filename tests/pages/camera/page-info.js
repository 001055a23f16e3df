// The information the page sets and reads (versions, play-window type), and the update check
// against the bundle's version.xml.

// The page's handler of window selections: the first window selects window 0.
function GetSelectWndInfo(text) {}

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
var plugin = embed({});

var info = plugin.LBR_GetSpecialInfo(0);
assertEqual(info, declaration + '<Information><PluginVersion><Version>1.0.0.0</Version></PluginVersion></Information>');

assertEqual(plugin.LBR_SetSpecialInfo(declaration +
    '<Information><WebVersion><Type>ipc</Type><Version>V5</Version></WebVersion><PlayWndType>3</PlayWndType></Information>', 0), 0);
assertEqual(plugin.LBR_SetSpecialInfo('<Information/>', 0), -1, 'without declaration');
assertEqual(plugin.LBR_SetSpecialInfo(declaration + '<Information><PlayWndType>', 0), -1);
assertEqual(plugin.LBR_GetLastError(), 22);

function offer(platform, files) {
  return declaration + '<FileVersion><Platform name="' + platform + '">' + files + '</Platform></FileVersion>';
}
assertEqual(plugin.LBR_CheckPluginUpdate(offer('macosx', '<CameraPlugin>1, 0, 0, 0</CameraPlugin>')), false);
assertEqual(plugin.LBR_CheckPluginUpdate(offer('macosx', '<CameraPlugin>1, 0, 1</CameraPlugin>')), true);
assertEqual(plugin.LBR_CheckPluginUpdate(offer('macosx',
    '<CameraPlugin>1, 0, 0, 0</CameraPlugin><libMediaLink.so>1, 1</libMediaLink.so>')), true);
assertEqual(plugin.LBR_CheckPluginUpdate(offer('win', '<CameraPlugin>9</CameraPlugin>')), false);
assertEqual(plugin.LBR_CheckPluginUpdate(offer('macosx', '<CameraPlugin/>')), false);
assertEqual(plugin.LBR_GetLastError(), 5);
assertEqual(plugin.LBR_CheckPluginUpdate(offer('macosx', '<..>9</..>')), false, 'no entry outside the folder');

destroy(plugin);
