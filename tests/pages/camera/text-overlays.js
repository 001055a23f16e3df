// The camera's text overlays edited from the page and with the mouse: the device's text goes in
// and comes back as the plug-in writes it, a dragged overlay moves on the 16-unit grid, and over a
// playing picture the overlays are drawn as red frames where the text puts them. (Where no overlay
// is, the moving test pattern may itself be red; the unit tests check the empty places.)

function GetSelectWndInfo(text) {}

// The play layer is 704 x 576, the device's base resolution: an overlay unit is a pixel, page
// points are play-layer pixels from the top left.
var device = '<?xml version="1.0" encoding="UTF-8"?><OSD version="2.0" xmlns="urn:lensbridge:device">' +
    '<videoResolutionWidth>704</videoResolutionWidth><videoResolutionHeight>576</videoResolutionHeight>' +
    '<channelNameOverlay version="2.0"><enabled>true</enabled><ChannelName>Camera 01</ChannelName>' +
    '<positionX>512</positionX><positionY>512</positionY></channelNameOverlay>' +
    '<DateTimeOverlay><enabled>true</enabled><Type>2</Type><clockType>24hour</clockType>' +
    '<displayWeek>false</displayWeek><positionX>16</positionX><positionY>32</positionY></DateTimeOverlay>' +
    '<TextOverlayList><TextOverlay><id>1</id><enabled>true</enabled><displayText>Gate &amp; yard</displayText>' +
    '<positionX>100</positionX><positionY>200</positionY></TextOverlay></TextOverlayList></OSD>';

function written(channelX, channelY) {
  return '<?xml version="1.0" encoding="utf-8"?><OSD>' +
      '<videoResolutionWidth>704</videoResolutionWidth><videoResolutionHeight>576</videoResolutionHeight>' +
      '<DateTimeOverlay><Type>2</Type><clockType>24hour</clockType><displayWeek>false</displayWeek>' +
      '<enabled>true</enabled><positionX>16</positionX><positionY>32</positionY></DateTimeOverlay>' +
      '<channelNameOverlay><enabled>true</enabled><ChannelName>Camera 01</ChannelName>' +
      '<positionX>' + channelX + '</positionX><positionY>' + channelY + '</positionY></channelNameOverlay>' +
      '<TextOverlayList><TextOverlay><id>1</id><enabled>true</enabled><displayText>Gate &amp; yard</displayText>' +
      '<positionX>96</positionX><positionY>192</positionY></TextOverlay></TextOverlayList></OSD>';
}

function dragWithTheMouse(plugin, from, to) {
  sendEvent(plugin, { type: 'mouseDown', x: from[0], y: from[1] });
  sendEvent(plugin, { type: 'mouseDragged', x: (from[0] + to[0]) / 2, y: (from[1] + to[1]) / 2 });
  sendEvent(plugin, { type: 'mouseDragged', x: to[0], y: to[1] });
  sendEvent(plugin, { type: 'mouseUp', x: to[0], y: to[1] });
}

// The frame of a text of n bytes at (x, y): 16 pixels a byte and 32 high, its left edge 6 pixels
// left of the text.
function expectFrames(plugin, name, frames) {
  var image = snapshot(plugin, name);
  function isRed(x, y) {
    var p = readPixel(image, x, y);
    return p.red === 255 && p.green === 0 && p.blue === 0;
  }
  function redNear(x, y) {
    return isRed(x, y) || isRed(x - 1, y) || isRed(x, y - 1) || isRed(x + 1, y) || isRed(x, y + 1);
  }
  frames.forEach(function (f) {
    var left = f.x - 6, right = f.x + 16 * f.bytes, top = f.y, bottom = f.y + 32;
    var middle = Math.floor((left + right) / 2);
    [[left, top + 16], [right, top + 16], [middle, top], [middle, bottom]].forEach(function (p) {
      assert(redNear(p[0], p[1]), name + ': a frame line at ' + p + ' of the text at ' + f.x + ', ' + f.y);
    });
  });
}

[['textoverlay', 'camera-text-overlays.png'], ['osdsetting', 'camera-osd-setting.png']].forEach(function (mode) {
  var plugin = embed({ wndtype: '1', playmode: mode[0], width: 704, height: 576 });
  assertEqual(plugin.LBR_SetTextOverlay(''), -1);
  assertEqual(plugin.LBR_GetLastError(), 5, 'an empty text');
  assertEqual(plugin.LBR_SetTextOverlay('<OSD><channelNameOverlay>'), -1);
  assertEqual(plugin.LBR_GetLastError(), 22, 'a text that does not parse');
  assertEqual(plugin.LBR_SetTextOverlay('<?xml version="1.0"?><Overlays/>'), -1);
  assertEqual(plugin.LBR_GetLastError(), 23, 'a text without OSD');

  assertEqual(plugin.LBR_SetTextOverlay(device), 0);
  assertEqual(plugin.LBR_GetTextOverlay(), written(512, 512));

  // The channel name's box spans (512, 512) to (656, 544): its corner follows the pointer by
  // (-282, -215) to (230, 297), snapped to (224, 288).
  dragWithTheMouse(plugin, [520, 520], [238, 305]);
  assertEqual(plugin.LBR_GetTextOverlay(), written(224, 288), mode[0] + ': the dragged channel name');

  assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=704&h=576', 'user:secret', 0, '', ''), 0);
  runLoop(0.2);
  expectFrames(plugin, mode[1], [{ x: 16, y: 32, bytes: 19 }, { x: 224, y: 288, bytes: 9 },
                                 { x: 96, y: 192, bytes: 11 }]);
  destroy(plugin);
});
