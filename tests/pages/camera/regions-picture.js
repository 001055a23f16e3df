// The regions of window 0 drawn over its picture in play mode 1: the device's region and one drawn
// with the mouse, as red outlines with a line at every grid cell inside. (Where no region is, the
// moving test pattern may itself be red; the unit tests check the empty places.)

function GetSelectWndInfo(text) {}
function MouseEvent(text) {}

// A 704 x 576 play layer on a 22 x 18 grid: cells of 32 x 32 pixels, rows counted from the bottom.
var plugin = embed({ wndtype: '1', playmode: 'motiondetect', width: 704, height: 576 });
assertEqual(plugin.LBR_SetRegionInfo(
    '<?xml version="1.0" encoding="UTF-8"?><MotionDetection version="2.0"><enabled>true</enabled>' +
    '<Grid><rowGranularity>18</rowGranularity><columnGranularity>22</columnGranularity></Grid>' +
    '<MotionDetectionRegionList version="2.0"><MotionDetectionRegion version="2.0"><id>1</id>' +
    '<RegionCoordinatesList>' +
    [[2, 4], [10, 4], [10, 12], [2, 12]].map(function (c) {
      return '<RegionCoordinates><positionX>' + c[0] + '</positionX><positionY>' + c[1] +
          '</positionY></RegionCoordinates>';
    }).join('') +
    '</RegionCoordinatesList></MotionDetectionRegion></MotionDetectionRegionList></MotionDetection>'), 0);
assertEqual(plugin.LBR_SetDrawStatus(true), 0);
sendEvent(plugin, { type: 'mouseDown', x: 400, y: 80 });
sendEvent(plugin, { type: 'mouseDragged', x: 500, y: 160 });
sendEvent(plugin, { type: 'mouseDragged', x: 590, y: 230 });
sendEvent(plugin, { type: 'mouseUp', x: 590, y: 230 });

assertEqual(plugin.LBR_Play('sim://pattern?fps=25&w=704&h=576', 'user:secret', 0, '', ''), 0);
runLoop(0.2);
var image = snapshot(plugin, 'camera-regions.png');
function isRed(x, y) {
  var p = readPixel(image, x, y);
  return p.red === 255 && p.green === 0 && p.blue === 0;
}
function redNear(x, y) {
  return isRed(x, y) || isRed(x - 1, y) || isRed(x, y - 1) || isRed(x + 1, y) || isRed(x, y + 1);
}
// The device's region spans x 64 to 320 and y 192 to 448 (from the top), the drawn one x 384 to
// 576 and y 96 to 224.
[[64, 320], [320, 320], [192, 192], [192, 448], [96, 320], [384, 160], [576, 160], [480, 96], [480, 224]]
    .forEach(function (p) { assert(redNear(p[0], p[1]), 'a region line at ' + p); });
destroy(plugin);
