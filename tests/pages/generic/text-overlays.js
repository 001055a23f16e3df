// The generic edition's text overlays from a page: the device's text goes in and comes back without
// alignment, a free text dragged with the mouse in play mode 4 moves on the 16-unit grid (a box
// whose bottom would pass the picture moves only sideways), a second text is merged into the list,
// so the date overlay stays, the overlays are drawn as red frames where they stand, and play mode 5
// takes the mouse as mode 4 does.

function GetSelectWndInfo(text) {}
function MouseEvent(text) { throw new Error('the generic edition posts no mouse text: ' + text); }

// The play layer is 704 x 576, the device's base resolution: an overlay unit is a pixel, page
// points are play-layer pixels from the top left.
var device = '<?xml version="1.0" encoding="UTF-8"?><OSD>' +
    '<videoResolutionWidth>704</videoResolutionWidth><videoResolutionHeight>576</videoResolutionHeight>' +
    '<DateTimeOverlay><enabled>true</enabled><Type>2</Type><clockType>24hour</clockType>' +
    '<displayWeek>false</displayWeek><positionX>16</positionX><positionY>32</positionY>' +
    '<alignment>1</alignment></DateTimeOverlay>' +
    '<TextOverlayList><TextOverlay><id>1</id><enabled>true</enabled><displayText>Gate</displayText>' +
    '<positionX>100</positionX><positionY>200</positionY><alignment>2</alignment></TextOverlay>' +
    '</TextOverlayList></OSD>';

var date = '<DateTimeOverlay><Type>2</Type><clockType>24hour</clockType><displayWeek>false</displayWeek>' +
    '<enabled>true</enabled><positionX>16</positionX><positionY>32</positionY></DateTimeOverlay>';
function freeText(id, text, x, y) {
  return '<TextOverlay><id>' + id + '</id><enabled>true</enabled><displayText>' + text + '</displayText>' +
      '<positionX>' + x + '</positionX><positionY>' + y + '</positionY></TextOverlay>';
}
function written(overlays) {
  return '<?xml version="1.0" encoding="utf-8"?><OSD>' +
      '<videoResolutionWidth>704</videoResolutionWidth><videoResolutionHeight>576</videoResolutionHeight>' +
      overlays + '</OSD>';
}

function drag(plugin, from, to, button) {
  sendEvent(plugin, {type: 'mouseDown', x: from[0], y: from[1], button: button || 0});
  sendEvent(plugin, {type: 'mouseDragged', x: to[0], y: to[1], button: button || 0});
  sendEvent(plugin, {type: 'mouseUp', x: to[0], y: to[1], button: button || 0});
}

var plugin = embed({bundle: 'StandardPlugin', wndtype: '1', width: 704, height: 576});
assertEqual(plugin.LBR_SetPlayModeType(4), 0);
assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=704&h=576', 'user:secret', 0, '', ''), 0);
runLoop(0.2);

assertEqual(plugin.LBR_SetTextOverlay(device), 0);
assertEqual(plugin.LBR_GetTextOverlay(), written(date + '<TextOverlayList>' + freeText(1, 'Gate', 96, 192) +
                                                 '</TextOverlayList>'),
            'snapped to the grid, the alignments neither kept nor written');

// "Gate" spans (96, 192) to (160, 224): its corner follows the pointer by (150, 101) to (246, 293),
// snapped to (240, 288).
drag(plugin, [110, 200], [260, 301]);
assertEqual(plugin.LBR_GetTextOverlay(), written(date + '<TextOverlayList>' + freeText(1, 'Gate', 240, 288) +
                                                 '</TextOverlayList>'),
            'the dragged text');
// The release ended that drag: a drag of the right button over the text leaves it where it is.
var dropped = plugin.LBR_GetTextOverlay();
drag(plugin, [250, 300], [100, 100], 1);
assertEqual(plugin.LBR_GetTextOverlay(), dropped, 'a right drag after the release');

// Pressed 12 below its top, at y 575 the box would stand at 563, on the grid 560, its bottom past 576:
// only x follows, from 240 + 100 to 336.
drag(plugin, [250, 300], [350, 575]);
assertEqual(plugin.LBR_GetTextOverlay(), written(date + '<TextOverlayList>' + freeText(1, 'Gate', 336, 288) +
                                                 '</TextOverlayList>'),
            'a box below the picture moves only sideways');

// A text naming only free text 2 keeps the date and free text 1 where the mouse put it.
assertEqual(plugin.LBR_SetTextOverlay('<?xml version="1.0" encoding="UTF-8"?><OSD><TextOverlayList>' +
                                      freeText(2, 'Yard', 64, 400) + '</TextOverlayList></OSD>'), 0);
assertEqual(plugin.LBR_GetTextOverlay(), written(date + '<TextOverlayList>' + freeText(1, 'Gate', 336, 288) +
                                                 freeText(2, 'Yard', 64, 400) + '</TextOverlayList>'),
            'the second text merged');

// Once the play stops the cell clears and shows only the overlays of play mode 4: red frames 6
// pixels left of each text box, 16 pixels a byte wide and 32 high; none where "Gate" stood before.
assertEqual(plugin.LBR_Stop(0), 0);
runLoop(0.2);
var image = snapshot(plugin, 'generic-text-overlays.png');
function redNear(x, y) {
  return [[0, 0], [-1, 0], [1, 0], [0, -1], [0, 1]].some(function (d) {
    var p = readPixel(image, x + d[0], y + d[1]);
    return p.red === 255 && p.green === 0 && p.blue === 0;
  });
}
function frameSides(x, y, bytes) {
  var left = x - 6, right = x + 16 * bytes, middle = Math.floor((left + right) / 2);
  return [[left, y + 16], [right, y + 16], [middle, y], [middle, y + 32]];
}
[[336, 288], [64, 400]].forEach(function (box) {
  frameSides(box[0], box[1], 4).forEach(function (p) { assert(redNear(p[0], p[1]), 'a frame line at ' + p); });
});
frameSides(96, 192, 4).forEach(function (p) { assert(!redNear(p[0], p[1]), 'no frame left at ' + p); });

// A text that does not parse is refused and leaves the list as it was.
var kept = plugin.LBR_GetTextOverlay();
assertEqual(plugin.LBR_SetTextOverlay('<OSD><channelNameOverlay>'), -1);
assertEqual(plugin.LBR_GetLastError(), 22);
assertEqual(plugin.LBR_GetTextOverlay(), kept);

// Play mode 5 takes the mouse too, and a move between press and release (as a page may send one) is
// no drag: "Gate" stays, then a drag moves it by (96, 0) to (432, 288).
assertEqual(plugin.LBR_SetPlayModeType(5), 0);
sendEvent(plugin, {type: 'mouseDown', x: 350, y: 300});
sendEvent(plugin, {type: 'mouseMoved', x: 446, y: 400});
sendEvent(plugin, {type: 'mouseUp', x: 446, y: 400});
assertEqual(plugin.LBR_GetTextOverlay(), kept, 'a move is no drag');
drag(plugin, [350, 300], [446, 300]);
assertEqual(plugin.LBR_GetTextOverlay(), written(date + '<TextOverlayList>' + freeText(1, 'Gate', 432, 288) +
                                                 freeText(2, 'Yard', 64, 400) + '</TextOverlayList>'),
            'the text dragged in play mode 5');
destroy(plugin);
