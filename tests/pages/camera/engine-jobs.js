// Engine jobs end to end: a download of a sim: file from the page into today's
// folder under the settings' download folder, its status and progress until
// done and the file on disk; then uploads of that file, the voice talk forms
// and the upgrade through their script names.

// The first window selects window 0 and tells the page.
function GetSelectWndInfo(text) {}

var plugin = embed({});

function callsOf(name) {
  return engine.calls().filter(function (call) { return call.indexOf(name + '(') === 0; });
}
function pad(number) { return (number < 10 ? '0' : '') + number; }
function dateName(date) { return date.getFullYear() + '-' + pad(date.getMonth() + 1) + '-' + pad(date.getDate()); }

var downloadFolder = /<DownloadPath>([^<]*)<\/DownloadPath>/.exec(plugin.LBR_GetLocalConfig())[1];
assert(downloadFolder.length > 0, 'the settings name a download folder');

// A download: 200000 bytes in 10 parts, 20 ms apart.
engine.clearCalls();
var dayBefore = dateName(new Date());
var handle = plugin.LBR_StartDownload('sim://clip?size=200000&steps=10&pause=20', 'admin:secret', 'clip', '');
var dayAfter = dateName(new Date());
assert(handle >= 0, 'download started: ' + handle);

var starts = callsOf('MX_StartDownloadEx');
assertEqual(starts.length, 1);
assert(starts[0].indexOf('secret') === -1, 'the authentication is not logged: ' + starts[0]);
var path = /^MX_StartDownloadEx\("[^"]*", \*\*\*, "([^"]*)", 2, ""\)$/.exec(starts[0])[1];
assert(path === downloadFolder + '/' + dayBefore + '/clip.mp4' || path === downloadFolder + '/' + dayAfter + '/clip.mp4',
       'the file goes into the folder of today: ' + path);

// Status 0 while it runs, 1 once done; the progress only grows, up to 100. On
// the real clock the instance's repaint timer wakes the wait, so the condition
// is asked again every few hundredths of a second.
setClock('real');
var progress = [];
assert(waitFor(function () {
  var now = plugin.LBR_GetDownloadProgress(handle);
  if (progress.length === 0 || progress[progress.length - 1] !== now) progress.push(now);
  return plugin.LBR_GetDownloadStatus(handle) === 1;
}, 20), 'the download ended');
assertEqual(plugin.LBR_GetDownloadProgress(handle), 100);
for (var i = 1; i < progress.length; ++i) {
  assert(progress[i - 1] < progress[i], 'the progress grows: ' + progress.join(','));
}
assertEqual(fileSize(path), 200000, 'the whole file is on disk');

assertEqual(plugin.LBR_StopDownload(handle), 0);
assertEqual(plugin.LBR_GetDownloadStatus(handle), -1, 'a stopped download is gone');
assertEqual(plugin.LBR_GetLastError(), 5);
assertEqual(fileSize(path), 200000, 'the file stays');

// Names are plain names; an empty one does not become ".mp4".
['', 'a/b', '..'].forEach(function (name) {
  assertEqual(plugin.LBR_StartDownload('sim://clip', '', name, ''), -1, 'name "' + name + '"');
  assertEqual(plugin.LBR_GetLastError(), 5);
});
assertEqual(fileSize(downloadFolder + '/' + dayAfter + '/.mp4'), -1);
assertThrows(function () { plugin.LBR_StartDownloadEx('sim://clip', '', 'clip', ''); }, /refused/,
             'the extended start takes five texts');

// Uploads send the downloaded file to the simulated device.
assertEqual(plugin.LBR_UploadFile('sim://device', 'admin:secret', path, '', 0), 0);
assertEqual(plugin.LBR_GetUploadErrorInfo(), '', 'no asynchronous upload yet');
assertEqual(plugin.LBR_StartAsynUpload('sim://device?pause=0', 'admin:secret', '', path, 0), 0);
assertEqual(plugin.LBR_StartAsynUpload('sim://device', '', '', path, 0), -1, 'one at a time');
assertEqual(plugin.LBR_StopAsynUpload(), 0);
assertEqual(plugin.LBR_StopAsynUpload(), 0, 'nothing to stop');

// The three voice talk forms reach one operation.
engine.clearCalls();
assertEqual(plugin.LBR_StartVoiceTalk('sim://device', 'admin:secret', 'g711', '', 1), 0);
assertEqual(plugin.LBR_StartVoiceTalk('sim://device', 'admin:secret', 'g711', '', 1), -1, 'one talk at a time');
assertEqual(plugin.LBR_GetLastError(), 6);
assertEqual(plugin.LBR_StopVoiceTalk(), 0);
assertEqual(plugin.LBR_StartVoiceTalk_V20('sim://device', 'admin:secret', 'g711', '', 1, -1, -1, -1, -1), 0);
assertEqual(plugin.LBR_StopVoiceTalk(), 0);
assertEqual(plugin.LBR_StartVoiceTalkEx('sim://device', 'admin:secret', 'g711', '', 1, 2, 3), 0);
assertEqual(plugin.LBR_StopVoiceTalk(), 0);
assertThrows(function () { plugin.LBR_StartVoiceTalkEx('sim://device', 'a', 'b', '', 1); }, /refused/,
             'the extended form takes seven arguments');
assertEqual(plugin.LBR_GetLastError(), 5);
var talks = callsOf('MX_StartVoiceTalk');
assertEqual(talks.length, 3, 'the refused calls reached no engine: ' + talks.join(' | '));
assertEqual(talks[0], 'MX_StartVoiceTalk("sim://device", ***, "g711", "", 1, -1, -1, -1, -1)');
assertEqual(talks[1], talks[0], 'the short form fills in -1');
assertEqual(talks[2], 'MX_StartVoiceTalk("sim://device", ***, "g711", "", 1, 2, 3, -1, -1)');
assertEqual(plugin.LBR_StopVoiceTalk(), -1);
assertEqual(plugin.LBR_GetLastError(), 6);

// The upgrade.
assertEqual(plugin.LBR_StartUpgrade('sim://device', 'admin:secret', '', '/firmware.bin'), 0);
// A state and a progress that differ, so that each call shows which one it answers.
assertEqual(engine.setUpgradeStatus(0, 1, 60), 0);
assertEqual(plugin.LBR_UpgradeStatus(), 1, 'done');
assertEqual(plugin.LBR_UpgradeProgress(), 60);
assertEqual(plugin.LBR_StartUpgradeEx('sim://device', 'a', 'b', 'c', 'd', 'e'), -1, 'one upgrade at a time');
assertEqual(plugin.LBR_StopUpgrade(), 0);
assertEqual(plugin.LBR_UpgradeStatus(), -1);
assertEqual(plugin.LBR_GetLastError(), 6);

// The instance's end stops a running download, which leaves no file.
var held = plugin.LBR_StartDownloadEx('sim://clip?pause=3600000', '', 'held.bin', '', '');
assert(held >= 0, 'held download started');
var heldPath = /"([^"]*held\.bin)"/.exec(callsOf('MX_StartDownloadEx').pop())[1];
destroy(plugin);
assertEqual(fileSize(heldPath), -1, 'no file of the stopped download');
