// Motion-detection regions edited from the page and with the mouse: the device's text goes in and
// comes back with its region list rewritten, and a region drawn with the mouse appears in the text
// read back. regions-picture.js shows them over the picture.

function GetSelectWndInfo(text) {}
function MouseEvent(text) {}

// The play layer is 704 x 576 and the device's grid 22 x 18, so a grid cell is 32 x 32 pixels.
// Page points are play-layer pixels from the top left; grid rows count from the bottom.
var plugin = embed({ wndtype: '1', playmode: 'motiondetect', width: 704, height: 576 });

var device = '<?xml version="1.0" encoding="UTF-8"?>' +
    '<MotionDetection version="2.0" xmlns="urn:lensbridge:device">' +
    '<id>1</id><enabled>true</enabled><samplingInterval>2</samplingInterval><regionType>grid</regionType>' +
    '<Grid><rowGranularity>18</rowGranularity><columnGranularity>22</columnGranularity></Grid>' +
    '<MotionDetectionRegionList version="2.0">' +
    '<MotionDetectionRegion version="2.0"><id>1</id><enabled>true</enabled><maskEnabled>false</maskEnabled>' +
    '<sensitivityLevel>60</sensitivityLevel><detectionThreshold>20</detectionThreshold>' +
    '<RegionCoordinatesList>' +
    '<RegionCoordinates><positionX>2</positionX><positionY>4</positionY></RegionCoordinates>' +
    '<RegionCoordinates><positionX>10</positionX><positionY>4</positionY></RegionCoordinates>' +
    '<RegionCoordinates><positionX>10</positionX><positionY>12</positionY></RegionCoordinates>' +
    '<RegionCoordinates><positionX>2</positionX><positionY>12</positionY></RegionCoordinates>' +
    '</RegionCoordinatesList></MotionDetectionRegion></MotionDetectionRegionList>' +
    '<normalizedScreenSize><normalizedScreenWidth>1000</normalizedScreenWidth>' +
    '<normalizedScreenHeight>1000</normalizedScreenHeight></normalizedScreenSize>' +
    '</MotionDetection>';

function coordinates(corners) {
  return '<RegionCoordinatesList>' + corners.map(function (c) {
    return '<RegionCoordinates><positionX>' + c[0] + '</positionX><positionY>' + c[1] +
        '</positionY></RegionCoordinates>';
  }).join('') + '</RegionCoordinatesList>';
}
function region(id, corners) {
  return '<MotionDetectionRegion version="1.0"><id>' + id + '</id><enabled>true</enabled>' +
      '<maskEnabled>false</maskEnabled><sensitivityLevel>50</sensitivityLevel>' +
      '<detectionThreshold>50</detectionThreshold>' + coordinates(corners) + '</MotionDetectionRegion>';
}
// The device's document with the list moved last and written anew.
function expected(regions) {
  return '<?xml version="1.0" encoding="UTF-8"?>' +
      '<MotionDetection version="2.0" xmlns="urn:lensbridge:device">' +
      '<id>1</id><enabled>true</enabled><samplingInterval>2</samplingInterval><regionType>grid</regionType>' +
      '<Grid><rowGranularity>18</rowGranularity><columnGranularity>22</columnGranularity></Grid>' +
      '<normalizedScreenSize><normalizedScreenWidth>1000</normalizedScreenWidth>' +
      '<normalizedScreenHeight>1000</normalizedScreenHeight></normalizedScreenSize>' +
      (regions.length === 0 ? '<MotionDetectionRegionList version="1.0"/>'
          : '<MotionDetectionRegionList version="1.0">' + regions.join('') + '</MotionDetectionRegionList>') +
      '</MotionDetection>';
}
var first = region(1, [[2, 4], [10, 4], [10, 12], [2, 12]]);

assertEqual(plugin.LBR_SetRegionInfo(''), -1);
assertEqual(plugin.LBR_GetLastError(), 5, 'an empty text');
assertEqual(plugin.LBR_SetRegionInfo('<MotionDetection>'), -1);
assertEqual(plugin.LBR_GetLastError(), 22, 'a text that does not parse');

assertEqual(plugin.LBR_SetRegionInfo(device), 0);
assertEqual(plugin.LBR_GetRegionInfo(), expected([first]));

// The mouse: press, drag and release from column 12.5, row 15.5 to column 18.4, row 10.8.
function drawWithTheMouse() {
  sendEvent(plugin, { type: 'mouseMoved', x: 400, y: 80 });
  sendEvent(plugin, { type: 'mouseDown', x: 400, y: 80 });
  sendEvent(plugin, { type: 'mouseDragged', x: 500, y: 160 });
  sendEvent(plugin, { type: 'mouseDragged', x: 590, y: 230 });
  sendEvent(plugin, { type: 'mouseUp', x: 590, y: 230 });
}
drawWithTheMouse();
assertEqual(plugin.LBR_GetRegionInfo(), expected([first]), 'drawing is off until the page allows it');

assertEqual(plugin.LBR_SetDrawStatus(true), 0);
drawWithTheMouse();
var drawn = region(2, [[12, 11], [18, 11], [18, 15], [12, 15]]);
assertEqual(plugin.LBR_GetRegionInfo(), expected([first, drawn]));

assertEqual(plugin.LBR_ClearRegion(), 0);
assertEqual(plugin.LBR_GetRegionInfo(), expected([]));
destroy(plugin);
