// The generic edition from a page: the engine callbacks it registers, the names it does not
// register, a voice talk that is always refused, a play that ends with 600, a download with four
// texts, and an upgrade started with the image found in a folder by its scrambled header.

function GetSelectWndInfo() {}

var plugin = embed({bundle: 'StandardPlugin', wndtype: '2', width: 640, height: 480});

var started = engine.calls();
function called(calls, name) { return calls.some(function (call) { return call.indexOf(name + '(') === 0; }); }
assert(called(started, 'MX_SetMessageHandler'), 'message handler');
assert(!called(started, 'MX_SetHttpRequestCallBack'), 'no HTTP answers');
assert(!called(started, 'MX_SetFishMsgCallBack'), 'no fish information');

['LBR_StartVoiceTalkEx', 'LBR_GetInfo', 'LBR_GetEncryptString', 'LBR_SetOriginalString', 'LBR_SubmitHttpRequest',
 'LBR_ExportReport', 'LBR_OpenDirectory', 'LBR_EnableIVS', 'LBR_StartFishListener', 'LBR_FECPTZ',
 'LBR_SetPackageType', 'LBR_ArrangeCustomWindow'].forEach(function (name) {
  assert(!(name in plugin), name + ' is no method of the generic edition');
});
['LBR_StartUpgradeEx', 'LBR_SetSecretKey', 'LBR_Pasue', 'GetFileVersion', 'LBR_GetSnapPolygonInfo'].forEach(function (name) {
  assert(name in plugin, name + ' is a method');
});

assertEqual(plugin.LBR_StartVoiceTalk('sim://device', 'user:secret', 'g711', '', 0), -1);
assertEqual(plugin.LBR_GetLastError(), 9, 'voice talk is not supported');
assertEqual(plugin.LBR_StopVoiceTalk(), -1);
assertEqual(plugin.LBR_GetLastError(), 6, 'no talk runs');

assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=320&h=240', 'user:secret', 0, '', ''), 0);
assertEqual(plugin.LBR_GetLastError(), 600, 'the IVS slot is empty: 600 after the play');

function setting(name) { return new RegExp('<' + name + '>([^<]*)</' + name + '>').exec(plugin.LBR_GetLocalConfig())[1]; }

// A download: the engine's four-text download into today's folder.
engine.clearCalls();
var download = plugin.LBR_StartDownloadEx('sim://clip?size=1000&pause=3600000', 'user:secret', 'clip.mp4', 'x', '');
assert(download >= 0, 'the download starts: ' + download);
var downloads = engine.calls().filter(function (call) { return call.indexOf('MX_StartDownload') === 0; });
assertEqual(downloads.length, 1);
assert(downloads[0].indexOf('MX_StartDownload("sim://clip') === 0, downloads[0]);
assert(/clip\.mp4", "x"\)$/.test(downloads[0]), 'four texts: ' + downloads[0]);
assertEqual(plugin.LBR_StopDownload(download), 0);

// The edition's built-in upgrade-header key.
var key = [0x4C, 0x42, 0x52, 0x1D, 0x93, 0x27, 0xE5, 0x6A, 0x0F, 0xB8, 0x71, 0xC4, 0x3E, 0x5D, 0xA9, 0x82];
// A 64-byte header naming `name` at byte 44, scrambled.
function image(name) {
  var bytes = [];
  for (var i = 0; i < 64; ++i) {
    var plain = i < 44 || i >= 62 ? 0x55 : (i - 44 < name.length ? name.charCodeAt(i - 44) : 0);
    bytes.push(plain ^ key[(Math.floor(i / 16) + i % 16) % 16]);
  }
  return bytes;
}
var folder = setting('DownloadPath') + '/../images';
assert(writeFileBytes(folder + '/a-readme.bin', image('OTHER')));
assert(writeFileBytes(folder + '/device/v5/firmware.bin', image('IPC-V5')));

engine.clearCalls();
assertEqual(plugin.LBR_StartUpgradeEx('sim://device', 'user:secret', '', folder, 'MISSING', ''), -1, 'no such image');
assertEqual(plugin.LBR_StartUpgradeEx('sim://device', 'user:secret', '', folder, 'IPC-V5', ''), 0);
var upgrades = engine.calls().filter(function (call) { return call.indexOf('MX_StartUpgrade(') === 0; });
assertEqual(upgrades.length, 1);
assert(upgrades[0].indexOf('"' + folder + '/device/v5/firmware.bin"') > 0, 'the found path: ' + upgrades[0]);
assert(upgrades[0].indexOf('secret') < 0, 'the authentication is not logged');
assertEqual(plugin.LBR_StartUpgradeEx('sim://device', 'user:secret', '', folder, 'IPC-V5', ''), -1);
assertEqual(plugin.LBR_GetLastError(), 6, 'one upgrade at a time');
// A state other than the progress, so that each call shows which one it answers.
assertEqual(engine.setUpgradeStatus(0, 1, 60), 0);
assertEqual(plugin.LBR_UpgradeStatus(), 1, 'the state of the engine upgrade');
assertEqual(plugin.LBR_UpgradeProgress(), 60);
assertEqual(plugin.LBR_StopUpgrade(), 0);
assertEqual(plugin.LBR_StartUpgradeEx('sim://device', 'user:secret', '', folder, 'IPC-V5', ''), 0, 'again after the stop');
assertEqual(plugin.LBR_StopUpgrade(), 0);
// A name in all 18 places is read through every key byte that covers the name.
assert(writeFileBytes(folder + '/device/full/image.bin', image('LB-CAM-1800-XL-F2A')));
engine.clearCalls();
assertEqual(plugin.LBR_StartUpgradeEx('sim://device', 'user:secret', '', folder, 'LB-CAM-1800-XL-F2A', ''), 0);
assert(engine.calls().some(function (call) { return call.indexOf('"' + folder + '/device/full/image.bin"') > 0; }),
       'the image of the full name');
assertEqual(plugin.LBR_StopUpgrade(), 0);

plugin.StopRealPlayAll();
