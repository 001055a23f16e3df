// The engine's threads while the page works: 64 plays whose frames arrive on the engine's frame
// thread while the page sets and clears text overlays, HTTP answers, engine messages and fish
// information sent from the engine's threads between the page's calls, and an instance destroyed
// while deliveries for it are still queued. Under ThreadSanitizer (build-tsan) a race fails it.

var answers = 0;
var events = 0;
function GetHttpInfo(handle, text, last) { answers++; }
function PluginEventHandler(type, window, param) { events++; }
function GetSelectWndInfo(text) {}
function MouseEvent(text) {}

var overlay = '<?xml version="1.0" encoding="UTF-8"?><OSD version="2.0" xmlns="urn:lensbridge:device">' +
    '<videoResolutionWidth>704</videoResolutionWidth><videoResolutionHeight>576</videoResolutionHeight>' +
    '<TextOverlayList><TextOverlay><id>1</id><enabled>true</enabled><displayText>Gate</displayText>' +
    '<positionX>100</positionX><positionY>200</positionY></TextOverlay></TextOverlayList></OSD>';
var empty = overlay.replace(/<TextOverlayList>.*<\/TextOverlayList>/, '<TextOverlayList></TextOverlayList>');
var address = 'sim://device/api/info';

function playAll(plugin) {
  for (var i = 0; i < 64; ++i) {
    assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=176&h=144', 'user:secret', i, '', ''), 0, 'window ' + i);
  }
}

var plugin = embed({ playmode: 'textoverlay', width: 640, height: 480 });
setClock('real');
plugin.LBR_ArrangeWindow(8);
playAll(plugin);
assertEqual(plugin.LBR_StartFishListener('sim://fish', '', ''), 0);
var listener = engine.fishListeners()[0];
var plays = engine.openPlays();
assertEqual(plays.length, 64, 'every window plays');

for (var round = 0; round < 20; ++round) {
  var request = plugin.LBR_SubmitHttpRequest(0, address, 'user:pass', '', 0);
  assert(request >= 0, 'request ' + round);
  engine.injectHttpAnswer(request, 'answer ' + round);
  engine.injectMessage(plays[round % plays.length], 17);
  engine.injectFishInfo(listener, 0, 3, [1]);
  assertEqual(plugin.LBR_SetTextOverlay(overlay), 0);
  runLoop(0.02);
  assert(plugin.LBR_GetTextOverlay().indexOf('Gate') >= 0, 'the overlay is set');
  assertEqual(plugin.LBR_SetTextOverlay(empty), 0);
  runLoop(0.02);
}
assert(waitFor(function () { return answers === 20; }, 20), 'every answer reached the page: ' + answers);
assert(events >= 20, 'every message reached the page: ' + events);

// Deliveries still queued when the instance goes find no instance and are dropped.
var late = plugin.LBR_SubmitHttpRequest(0, address, 'user:pass', '', 0);
engine.injectHttpAnswer(late, 'too late');
engine.injectMessage(plays[0], 17);
engine.injectFishInfo(listener, 0, 3, [1]);
destroy(plugin);
engine.waitIdle();
runLoop(0.2);
assertEqual(answers, 20, 'no answer after the end');
