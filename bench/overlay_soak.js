// The overlay soak as a page drives it, run by hand in lbhost on the real clock:
//   build/tools/lbhost/lbhost --bundle CameraPlugin --real-clock bench/overlay_soak.js [SECONDS [TICKS [PNG]]]
// A 64-window grid at 800 x 600 playing 25 fps streams. Every window has a search line of four
// clicked points, zoom on, a snap point and people counting fed at every tick; window 0 also has
// regions, three text overlays and snap shapes, a count line among them. Every tick runs the loop
// for 0.04 s, and every TICKS ticks (1 unless given) the page takes a snapshot. Prints the
// process's resident memory every 10 seconds, for SECONDS (600 unless given).

function PluginEventHandler() {}
function MouseEvent() {}
function GetSelectWndInfo() {}

var seconds = Number(scriptArgs[0]) || 600;
var snapshotEvery = Number(scriptArgs[1]) || 1;
// The snapshot's PNG file, in the working folder unless given.
var snapshotFile = scriptArgs[2] || 'overlay_soak.png';
var side = 8;
var width = 800;
var height = 600;
var declaration = '<?xml version="1.0" encoding="utf-8"?>';

var region = declaration + '<MotionDetection version="2.0"><enabled>true</enabled><Grid><rowGranularity>18' +
    '</rowGranularity><columnGranularity>22</columnGranularity></Grid><MotionDetectionRegionList version="2.0">' +
    '<MotionDetectionRegion version="2.0"><id>1</id><RegionCoordinatesList>' +
    [[2, 4], [10, 4], [10, 12], [2, 12]].map(function (p) {
      return '<RegionCoordinates><positionX>' + p[0] + '</positionX><positionY>' + p[1] + '</positionY></RegionCoordinates>';
    }).join('') + '</RegionCoordinatesList></MotionDetectionRegion></MotionDetectionRegionList></MotionDetection>';
var snapPoint = declaration + '<SnapPointList><mode>1</mode><maxPointNum>1</maxPointNum><SnapPoint><id>1</id>' +
    '<type>1</type><position><positionX>0.3</positionX><positionY>0.3</positionY></position></SnapPoint></SnapPointList>';
var countLine = declaration + '<SnapLineList><SnapLine><id>3</id><LineTypeEx>4</LineTypeEx><LineSelected>true' +
    '</LineSelected><Tips>count</Tips><StartPos><x>0.25</x><y>0.5</y></StartPos><EndPos><x>0.75</x><y>0.5</y>' +
    '</EndPos><CountWidth>0.375</CountWidth><PDCShowMark>true</PDCShowMark></SnapLine></SnapLineList>';
var polygon = declaration + '<SnapPolygonList><SnapPolygon><id>1</id><polygonType>1</polygonType><Tips>area</Tips>' +
    '<isClosed>true</isClosed><pointList><point><x>0.1</x><y>0.1</y></point><point><x>0.4</x><y>0.1</y></point>' +
    '<point><x>0.2</x><y>0.4</y></point></pointList></SnapPolygon></SnapPolygonList>';
var textOverlays = declaration + '<OSD><videoResolutionWidth>704</videoResolutionWidth><videoResolutionHeight>576' +
    '</videoResolutionHeight><channelNameOverlay><enabled>true</enabled><positionX>16</positionX><positionY>32' +
    '</positionY><ChannelName>Camera 01</ChannelName></channelNameOverlay><DateTimeOverlay><enabled>true</enabled>' +
    '<positionX>16</positionX><positionY>544</positionY><Type>0</Type><clockType>24hour</clockType><displayWeek>true' +
    '</displayWeek></DateTimeOverlay><TextOverlayList><TextOverlay><id>1</id><enabled>true</enabled><positionX>400' +
    '</positionX><positionY>32</positionY><displayText>Gate 3</displayText></TextOverlay></TextOverlayList></OSD>';

// The process's resident memory in MB, from /proc/self/statm (pages of 4 KiB).
function residentMegabytes() {
  var fields = String.fromCharCode.apply(null, fileBytes('/proc/self/statm', 100)).split(' ');
  return Number(fields[1]) * 4096 / (1024 * 1024);
}

var plugin = embed({ wndtype: String(side), playmode: 'normal', width: width, height: height });
for (var cell = 0; cell < side * side; ++cell) {
  plugin.LBR_Play('sim://pattern?fps=25', 'soak:soak', cell, '', '');
}
function click(x, y) {
  sendEvent(plugin, { type: 'mouseDown', x: x, y: y, button: 0, clicks: 1 });
  sendEvent(plugin, { type: 'mouseUp', x: x, y: y, button: 0, clicks: 1 });
}
var cellWidth = width / side;
var cellHeight = height / side;
for (var cell = 0; cell < side * side; ++cell) {
  var left = (cell % side) * cellWidth;
  var top = Math.floor(cell / side) * cellHeight;
  plugin.LBR_SetPlaybackDrawType(cell, 4);
  [[0.2, 0.2], [0.8, 0.2], [0.8, 0.8], [0.2, 0.8]].forEach(function (corner) {
    click(left + corner[0] * cellWidth, top + corner[1] * cellHeight);
  });
  plugin.LBR_EnableZoom(cell, 0);
  plugin.LBR_SetSnapPointInfo(cell, snapPoint);
  plugin.LBR_EnablePDC(cell, 1);
}
plugin.LBR_SetPlayModeType(6);
plugin.LBR_SetRegionInfo(region);
plugin.LBR_SetTextOverlay(textOverlays);
plugin.LBR_SetSnapPolygonInfo(polygon);
plugin.LBR_SetSnapLineInfo(countLine);

// Sixteen people-counting lengths of 4 bytes each, in thousandths.
var lengths = [];
for (var i = 0; i < 16; ++i) {
  var length = 200 + 50 * i;
  lengths.push(length & 255, length >> 8, 0, 0);
}
var plays = engine.openPlays();
var start = now();
var reported = -Infinity;
print('seconds  resident MB');
for (var ticks = 1; now() - start < seconds; ++ticks) {
  plays.forEach(function (play) { engine.injectAdditionData(play, 2049, lengths); });
  runLoop(0.04);
  if (ticks % snapshotEvery === 0) snapshot(plugin, snapshotFile);
  if (now() - start - reported >= 10) {
    reported = Math.floor(now() - start);
    print(reported + '  ' + residentMegabytes().toFixed(1));
  }
}
print(Math.round(now() - start) + '  ' + residentMegabytes().toFixed(1));
