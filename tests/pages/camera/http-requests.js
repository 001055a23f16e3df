// The HTTP road end to end: requests from the page, answers from the engine's
// thread to GetHttpInfo, the synchronous request and its error text, requests
// ended by their answer or by the instance's end, and engine messages that no
// instance owns.

var answers = [];
var events = [];

function GetHttpInfo(handle, text, last) { answers.push({ handle: handle, text: text, last: last }); }
function PluginEventHandler(type, window, param) { events.push([type, window, param]); }
// The first window selects window 0 and tells the page.
function GetSelectWndInfo(text) {}

var plugin = embed({});

var address = 'sim://device/api/info';

// Refused without an address, and without reaching the engine.
engine.clearCalls();
assertEqual(plugin.LBR_SubmitHttpRequest(0, '', 'user:pass', '', 0), -1);
assertEqual(plugin.LBR_SendHttpSynRequest(0, '', 'user:pass', '', 0), '');
assertEqual(engine.calls().length, 0, 'no engine call for an empty address');

// An asynchronous request: the answer arrives later and ends the request.
var handle = plugin.LBR_SubmitHttpRequest(1, address, 'user:pass', '<body/>', -1);
assert(handle >= 0, 'request submitted');
assert(engine.isHttpRequestOpen(handle), 'the request is open in the engine');
var submits = engine.calls().filter(function (call) { return call.indexOf('MX_SubmitHttpRequest(') === 0; });
assertEqual(submits.length, 1);
assert(/, -1\)$/.test(submits[0]), 'the count reaches the engine as given: ' + submits[0]);

engine.injectHttpAnswer(handle, '<Info><name>cam</name></Info>');
assert(waitFor(function () { return answers.length === 1; }, 10), 'the answer reached the page');
assertEqual(answers[0].handle, handle);
assertEqual(answers[0].text, '<Info><name>cam</name></Info>');
assertEqual(answers[0].last, 0);
assert(!engine.isHttpRequestOpen(handle), 'the answer ended the request');

// A second answer for a request already answered, and answers nobody asked for, reach nothing.
engine.injectHttpAnswer(handle, 'again');
engine.injectHttpAnswer(handle + 50, 'stranger');
engine.injectHttpAnswer(-1, null);
// An engine message about a handle that no view plays and no voice talk holds.
engine.injectMessage(handle + 60, 5);
engine.injectMessage(-1, 5);
engine.injectMessage(-1, 3);
engine.injectMessage(0, 3);
engine.waitIdle();
runUntilIdle();
assertEqual(answers.length, 1, 'nothing more answered');
assertEqual(events.length, 0, 'no engine event reached the page');

// A null answer arrives as the empty text.
var silent = plugin.LBR_SubmitHttpRequest(0, address, '', '', 0);
engine.injectHttpAnswer(silent, null, 12);
assert(waitFor(function () { return answers.length === 2; }, 10), 'the empty answer reached the page');
assertEqual(answers[1].handle, silent);
assertEqual(answers[1].text, '');

// The synchronous request answers at once and leaves nothing open.
engine.setText('MX_SendHttpSynRequest', '<Reply>OK</Reply>');
plugin.LBR_SetLocalConfig('');
var before = plugin.LBR_GetLastError();
engine.clearCalls();
assertEqual(plugin.LBR_SendHttpSynRequest(2, address, 'user:pass', '', 0), '<Reply>OK</Reply>');
assertEqual(plugin.LBR_GetLastError(), before, 'the synchronous request leaves the last error');
var stops = engine.calls().filter(function (call) { return call.indexOf('MX_StopHttpRequest(') === 0; });
assertEqual(stops.length, 1, 'the answered synchronous request is ended');
assert(!engine.isHttpRequestOpen(Number(/\((\d+)\)/.exec(stops[0])[1])));
engine.setText('MX_SendHttpSynRequest', null);

engine.setText('MX_GetHTTPErrorInfo', '401 Unauthorized');
assertEqual(plugin.LBR_GetHttpErrorInfo(), '401 Unauthorized');
engine.setText('MX_GetHTTPErrorInfo', null);

// The instance's end stops its open requests; their late answers reach nothing.
var open = [plugin.LBR_SubmitHttpRequest(0, address, '', '', 0), plugin.LBR_SubmitHttpRequest(0, address, '', '', 0)];
open.forEach(function (h) { assert(engine.isHttpRequestOpen(h), 'open before the end'); });
engine.injectHttpAnswer(open[0], 'queued before the end');
engine.waitIdle();
destroy(plugin);
open.forEach(function (h) { assert(!engine.isHttpRequestOpen(h), 'stopped by the instance end: ' + h); });
engine.injectHttpAnswer(open[1], 'after the end');
engine.waitIdle();
runUntilIdle();
assertEqual(answers.length, 2, 'no answer for a destroyed instance');
