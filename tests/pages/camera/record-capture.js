// Recording and picture capture end to end: a stream plays in window 0, is
// recorded for two seconds of the real run loop, a JPEG and a BMP picture are
// taken, and the recording stops. The files lie in today's folder under the
// settings' folders for the stream.

function GetSelectWndInfo(text) {}

var plugin = embed({ width: 640, height: 480 });

function pad(number) { return (number < 10 ? '0' : '') + number; }
function dateName(date) { return date.getFullYear() + '-' + pad(date.getMonth() + 1) + '-' + pad(date.getDate()); }
function setting(name) { return new RegExp('<' + name + '>([^<]*)</' + name + '>').exec(plugin.LBR_GetLocalConfig())[1]; }

// A sim: address names no live channel (stream type 2): its files go to the
// playback folders.
var recordFolder = setting('PlaybackFilePath') + '/' + dateName(new Date());
var captureFolder = setting('PlaybackPicPath') + '/' + dateName(new Date());
var recordHeader = 24;

// Nothing to record or capture before the window plays.
assertEqual(plugin.LBR_StartSave(0, 'door'), -1);
assertEqual(plugin.LBR_GetLastError(), 6);
assertEqual(plugin.LBR_CapturePicture(0, 'snap'), -1);
assertEqual(plugin.LBR_GetLastError(), 6);
assertEqual(plugin.LBR_StopSave(0), -1, 'nothing to stop');
assertEqual(plugin.LBR_StartSave(64, 'door'), -1, 'windows 0 to 63 only');
assertEqual(plugin.LBR_GetLastError(), 5);
assertEqual(plugin.LBR_StartSave(-1, 'door'), -1);
assertEqual(plugin.LBR_GetLastError(), 5);

assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=320&h=240', 'admin:secret', 0, '', ''), 0, 'window 0 plays');

['', '..', 'a/b'].forEach(function (name) {
  assertEqual(plugin.LBR_StartSave(0, name), -1, 'recording name "' + name + '"');
  assertEqual(plugin.LBR_GetLastError(), 5);
  assertEqual(plugin.LBR_CapturePicture(0, name), -1, 'picture name "' + name + '"');
  assertEqual(plugin.LBR_GetLastError(), 5);
});

assertEqual(plugin.LBR_StartSave(0, 'door'), 0);
assertEqual(plugin.LBR_StartSave(0, 'door'), -1, 'one recording at a time');
assertEqual(plugin.LBR_GetLastError(), 6);

// The engine delivers frames on its own clock: the run loop runs in real time.
setClock('real');
runLoop(2);
assertEqual(plugin.LBR_CapturePicture(0, 'snap'), 0);
assertEqual(plugin.LBR_CapturePicture(0, 'snap.bmp'), 0);
assertEqual(plugin.LBR_StopSave(0), 0);
assertEqual(plugin.LBR_StopSave(0), -1, 'stopped');

var recorded = fileSize(recordFolder + '/door.mp4');
assert(recorded > recordHeader, 'the recording holds frames: ' + recorded + ' bytes');
assert(fileSize(captureFolder + '/snap.jpg') > 0, 'the JPEG picture');
assertEqual(fileSize(captureFolder + '/snap.bmp'), 54 + 320 * 3 * 240, 'the BMP picture of the picture size');
assertEqual(plugin.LBR_CapturePicture(0, 'snap'), -1, 'a picture never replaces another');

// A recording that runs when the window stops ends with it.
assertEqual(plugin.LBR_StartSave(0, 'gate'), 0);
assertEqual(plugin.LBR_Stop(0), 0);
assertEqual(plugin.LBR_StopSave(0), -1, 'the stop ended the recording');
assert(fileSize(recordFolder + '/gate.mp4') >= recordHeader, 'and the file stays');
destroy(plugin);
