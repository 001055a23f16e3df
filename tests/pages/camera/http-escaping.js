// Hostile HTTP answers reach the page's GetHttpInfo exactly as the device sent
// them (invalid UTF-8 as U+FFFD), and none of them runs anything else.
// Each answer is injected into the stand-in engine, which sends it from its own
// thread; the plug-in hands it to the main thread and calls the page.

var answers = {};
var hijacked = [];

function GetHttpInfo(handle, text, last) {
  assert(!(handle in answers), 'one answer per request, handle ' + handle);
  answers[handle] = { text: text, last: last, count: arguments.length };
}
function alert(what) { hijacked.push(what); }
// The first window selects window 0 and tells the page.
function GetSelectWndInfo(text) {}

var plugin = embed({});

var cases = [
  { name: 'single quote', answer: "it's" },
  { name: 'double quote', answer: 'say "hi"' },
  { name: 'backslash', answer: 'C:\\dir\\file' },
  { name: 'trailing backslash', answer: 'end\\' },
  { name: 'quote breakout', answer: "');alert(1);//" },
  { name: 'escaped quote breakout', answer: "\\');alert(2);//" },
  { name: 'double quote breakout', answer: '");alert(3);//' },
  { name: 'percent escape', answer: '%27);alert(4);//' },
  { name: 'bare percent signs', answer: '100% %%41 %' },
  { name: 'line separator', answer: 'a\u2028alert(5)' },
  { name: 'paragraph separator', answer: 'a\u2029alert(6)' },
  { name: 'carriage return', answer: 'a\ralert(7)' },
  { name: 'line feed', answer: "a\n');alert(8);//" },
  { name: 'tab and controls', answer: 'a\tb\u0001c\u001fd\u007f' },
  { name: 'markup', answer: '</script><script>alert(9)</script>' },
  { name: 'template', answer: '${alert(10)}' },
  { name: 'non-ASCII', answer: '\u00e9\u20ac\ud83d\ude00' },
  { name: 'JSON', answer: '{"a":1,"b":"x\'y"}' },
  { name: 'zero byte ends the answer', answer: 'a\u0000b', expected: 'a' },
  { name: 'overlong and cut UTF-8', answer: [0x61, 0xC0, 0xAF, 0x62, 0xE2, 0x80], expected: 'a\ufffd\ufffdb\ufffd\ufffd' },
  { name: 'surrogate bytes', answer: [0x27, 0xED, 0xA0, 0x80, 0x27], expected: "'\ufffd\ufffd\ufffd'" },
  { name: 'lone continuation before a quote', answer: [0x80, 0x27, 0x29, 0x3B], expected: "\ufffd');" }
];

var handles = cases.map(function (testCase) {
  var handle = plugin.LBR_SubmitHttpRequest(0, 'sim://device/api/answer', '', '', 0);
  assert(handle >= 0, 'request submitted for ' + testCase.name);
  assertEqual(engine.injectHttpAnswer(handle, testCase.answer), 0, 'answer injected for ' + testCase.name);
  return handle;
});

assert(waitFor(function () { return Object.keys(answers).length === cases.length; }, 20), 'every request answered');

cases.forEach(function (testCase, i) {
  var got = answers[handles[i]];
  var expected = testCase.expected !== undefined ? testCase.expected : testCase.answer;
  assertEqual(got.text, expected, testCase.name);
  assertEqual(got.last, 0, testCase.name + ': third argument');
  assertEqual(got.count, 3, testCase.name + ': argument count');
  assert(!engine.isHttpRequestOpen(handles[i]), testCase.name + ': the answered request is ended');
});
assertEqual(hijacked.length, 0, 'no answer ran script of its own');

// What the browser was given: one javascript: URL per answer, target _self.
var requests = urlRequests().filter(function (r) { return r.url.indexOf('javascript:GetHttpInfo(') === 0; });
assertEqual(requests.length, cases.length);
requests.forEach(function (r) { assertEqual(r.target, '_self'); });
