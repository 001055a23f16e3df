// A whole device session on one page, on the real clock: a stream plays and is
// recorded for a few seconds of play, a picture is captured, a recording of the
// device is downloaded from a sim: address, and the device is asked over HTTP
// (the host's loopback server) asynchronously and synchronously. The files on
// disk and the answers are checked.

var answers = [];
function GetHttpInfo(handle, text, last) { answers.push({ handle: handle, text: text, last: last }); }
function GetSelectWndInfo(text) {}
function PluginEventHandler(type, window, param) {}

var plugin = embed({ width: 640, height: 480 });

function pad(number) { return (number < 10 ? '0' : '') + number; }
function today() { var d = new Date(); return d.getFullYear() + '-' + pad(d.getMonth() + 1) + '-' + pad(d.getDate()); }
function setting(name) { return new RegExp('<' + name + '>([^<]*)</' + name + '>').exec(plugin.LBR_GetLocalConfig())[1]; }
function callsOf(name) { return engine.calls().filter(function (call) { return call.indexOf(name + '(') === 0; }); }

var deviceInfo = '<Info><model>LB-1</model><name>it\'s 100%</name></Info>';
var device = serveHttp(200, deviceInfo);
assert(/^http:\/\/127\.0\.0\.1:\d+$/.test(device), 'the device answers at ' + device);

setClock('real');
engine.clearCalls();
var day = today();
assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=320&h=240', 'admin:secret', 0, '', ''), 0, 'window 0 plays');
assertEqual(plugin.LBR_StartSave(0, 'session'), 0, 'the recording starts');
var download = plugin.LBR_StartDownload('sim://clip?size=100000&steps=5&pause=50', 'admin:secret', 'clip', '');
assert(download >= 0, 'the download starts');
var request = plugin.LBR_SubmitHttpRequest(0, device + '/api/info', 'admin:secret', '', 10);
assert(request >= 0, 'the request is sent');

// A few seconds of play, during which the download ends and the answer arrives.
runLoop(3);
assert(waitFor(function () { return answers.length === 1 && plugin.LBR_GetDownloadStatus(download) === 1; }, 20),
       'the answer arrived and the download ended');
assertEqual(answers[0].handle, request);
assertEqual(answers[0].text, deviceInfo, 'the device answer, quotes and percent signs intact');
assertEqual(answers[0].last, 0);
assertEqual(plugin.LBR_GetDownloadProgress(download), 100);

assertEqual(plugin.LBR_CapturePicture(0, 'session'), 0, 'a picture of the playing window');
assertEqual(plugin.LBR_StopSave(0), 0, 'the recording stops');

var settingTime = '<Clock><mode>manual</mode></Clock>';
serveHttp(200, '<Reply><code>1</code></Reply>');
assertEqual(plugin.LBR_SendHttpSynRequest(2, device + '/api/time', 'admin:secret', settingTime, 10),
            '<Reply><code>1</code></Reply>', 'the synchronous answer');

// A device that drops the connection gives no answer and the reason as the error text.
serveHttp(200, '', 'close');
assertEqual(plugin.LBR_SendHttpSynRequest(0, device + '/api/status', '', '', 10), '');
assert(/Empty reply/.test(plugin.LBR_GetHttpErrorInfo()), 'the reason: ' + plugin.LBR_GetHttpErrorInfo());

// What the device received.
var received = httpRequests();
assertEqual(received.length, 3);
assertEqual(received[0].method + ' ' + received[0].target, 'GET /api/info');
assertEqual(received[0].authorization, 'Basic YWRtaW46c2VjcmV0', 'admin:secret as basic authentication');
assertEqual(received[1].method + ' ' + received[1].target, 'PUT /api/time');
assertEqual(received[1].body, settingTime);
assertEqual(received[2].authorization, '', 'no authentication when none is given');

// The files: a recording that holds frames, a JPEG, the whole download.
var recording = setting('PlaybackFilePath') + '/' + day + '/session.mp4';
var picture = setting('PlaybackPicPath') + '/' + day + '/session.jpg';
var downloaded = setting('DownloadPath') + '/' + day + '/clip.mp4';
// The engine's recording: a 24-byte header ("LBSIMREC", version, width, height,
// package type), then 28 bytes per frame; three seconds at 25 frames a second
// give some 75 frames.
var frames = (fileSize(recording) - 24) / 28;
assert(frames >= 25 && frames === Math.floor(frames), 'the recording holds whole frames: ' + frames);
var head = fileBytes(recording, 16);
assertEqual(String.fromCharCode.apply(null, head.slice(0, 8)), 'LBSIMREC');
assertEqual(head.slice(12, 16).join(','), '64,1,0,0', 'the picture width 320');
assertEqual(fileBytes(picture, 3).join(','), '255,216,255', 'the picture starts as a JPEG does');
assertEqual(fileSize(downloaded), 100000, 'the whole download is on disk');
assertEqual(fileBytes(downloaded, 4).join(','), '0,1,2,3', 'the downloaded content');

assertEqual(plugin.LBR_StopDownload(download), 0);
assertEqual(plugin.LBR_Stop(0), 0);
engine.calls().forEach(function (call) { assert(call.indexOf('secret') === -1, 'nothing secret logged: ' + call); });
destroy(plugin);
