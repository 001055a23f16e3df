// javascript: URLs handed to NPN_GetURL: decoded and run in the page when the
// target is "_self"; every other request is recorded and refused.
var plugin = embed({});
var received = [];
function PluginEventHandler(code, text) { received.push([code, text]); }

assertEqual(plugin.getURL("javascript:PluginEventHandler(7,'100%25 %E2%82%AC %F0%9F%98%80')", '_self'), 0,
            'a javascript: URL to _self is accepted');
assertEqual(received.length, 1, 'the page function ran during the call');
assertEqual(received[0][0], 7);
assertEqual(received[0][1], '100% \u20ac \ud83d\ude00', '%25 and multi-byte UTF-8 are decoded');

plugin.getURL('JavaScript:PluginEventHandler(8,%22%5c%27%22)', '_self');
assertEqual(received[1][1], "'", 'the scheme is matched without regard to case; %XX of either case');
plugin.getURL('javascript:PluginEventHandler(9,"50%")', '_self');
assertEqual(received[2][1], '50%', 'a % without two hexadecimal digits stays');
plugin.getURL('javascript:PluginEventHandler(10,"%ff")', '_self');
assertEqual(received[3][1], '\ufffd', 'a decoded byte that is not UTF-8 becomes U+FFFD');

var before = received.length;
assertEqual(plugin.getURL('javascript:PluginEventHandler(0,"")', '_blank'), 1, 'another target is refused');
assertEqual(plugin.getURL('javascript:PluginEventHandler(0,"")', ''), 1, 'an empty target is refused');
assertEqual(plugin.getURL('http://device.invalid/', '_self'), 1, 'a page load is refused');
assertEqual(received.length, before, 'no refused URL ran');

var requests = urlRequests();
assertEqual(requests.length, 7);
assertEqual(requests[0].function, 'GetURL');
assertEqual(requests[0].target, '_self');
assertEqual(requests[0].script, "PluginEventHandler(7,'100% \u20ac \ud83d\ude00')", 'the decoded script is recorded');
assertEqual(requests[4].target, '_blank');
assertEqual(requests[4].answer, 1);
assertEqual(requests[6].url, 'http://device.invalid/');
assertEqual(requests[6].script, '', 'a refused URL runs no script');

// A handler that calls the plug-in back while the plug-in is calling the page.
function Reenter() { received.push(['again', plugin.echo('inner')]); }
plugin.getURL('javascript:Reenter()', '_self');
assertEqual(received[received.length - 1][1], 'inner', 'the plug-in can be called from a handler');

// A URL delivered later from a plug-in timer runs when the loop runs.
var fired = 0;
plugin.scheduleScript('javascript:fired++', 500);
runLoop(0.4);
assertEqual(fired, 0, 'not yet due');
runLoop(0.2);
assertEqual(fired, 1, 'delivered from the run loop');
