// Drags released outside the plug-in area or over another window, in every edition: the window a
// button pressed keeps that button's drags and release until that release, at the nearest point of
// its cell, so the gesture ends there; each button's capture is its own. A 2 x 2 grid of 320 x 240
// cells in a 640 x 480 area; page points from the top left of the area.

var zoomTexts = [];
function ZoomInfoCallback(text) { zoomTexts.push(text); }
function GetSelectWndInfo(text) {}
var mouseTexts = [];
function MouseEvent(text) { mouseTexts.push(text); }
function PluginEventHandler(type, window, param) {}

// The page hears the mouse events of the camera edition only: the last one a window sent.
var pageMouseEvents = defaultBundle === 'CameraPlugin';
function heardLast(window, type, what) {
  if (!pageMouseEvents) return;
  var sent = mouseTexts.filter(function (text) { return text.indexOf('<WndIndex>' + window + '</WndIndex>') >= 0; });
  var last = sent[sent.length - 1] || '';
  assert(last.indexOf('<EventType>' + type + '</EventType>') >= 0, what + ': window ' + window + ' heard ' + last);
}

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
var plugin = embed({ wndtype: '2', playmode: 'normal', width: 640, height: 480 });
for (var window = 0; window < 4; ++window) {
  assertEqual(plugin.LBR_Play('sim://pattern?w=640&h=480', 'user:secret', window, '', ''), 0, 'window ' + window);
}

function press(x, y, button) { sendEvent(plugin, { type: 'mouseDown', x: x, y: y, button: button || 0 }); }
function drag(x, y, button) { sendEvent(plugin, { type: 'mouseDragged', x: x, y: y, button: button || 0 }); }
function release(x, y, button) { sendEvent(plugin, { type: 'mouseUp', x: x, y: y, button: button || 0 }); }
function gesture(from, to) {
  press(from[0], from[1]);
  drag((from[0] + to[0]) / 2, (from[1] + to[1]) / 2);
  drag(to[0], to[1]);
  release(to[0], to[1]);
}

// Bands in window 3 dragged past the bottom right corner of the area end at the cell's corner:
// layer pixels (80, 60) to (320, 240). 3D positioning sends the clamped band to the page; the
// electronic zoom of the editions whose engine zooms shows that part of the picture, twice the
// cell's size.
assertEqual(plugin.LBR_EnableZoom(3, 1), 0);
gesture([400, 300], [700, 560]);
assertEqual(zoomTexts.join(' | '), declaration + '<Set3DZoom><StartPoint><positionX>63</positionX>' +
            '<positionY>63</positionY></StartPoint><EndPoint><positionX>255</positionX><positionY>255</positionY>' +
            '</EndPoint></Set3DZoom>');
plugin.LBR_DisableZoom(3);
if (defaultBundle !== 'StandardPlugin') {
  assertEqual(plugin.LBR_EnableZoom(3, 0), 0);
  gesture([400, 300], [700, 560]);
  var zoomed = engine.playInfo(3).region;
  assert(zoomed !== null, 'the band released outside the area zooms');
  assertEqual([zoomed.left, zoomed.top, zoomed.right, zoomed.bottom].join(','), '160,120,640,480');
  plugin.LBR_DisableZoom(3);
}

// A region drawn in window 0 past the top left corner of the area ends at the cell's corner, and a
// later drag without a press leaves it as it was.
function regionText(corners) {
  return declaration + '<DetectionRegionInfo><videoFormat>PAL</videoFormat><RegionType>roi</RegionType><ROI>' +
      '<HorizontalResolution>320</HorizontalResolution><VerticalResolution>240</VerticalResolution></ROI>' +
      '<DisplayMode>transparent</DisplayMode><MaxRegionNum>4294967295</MaxRegionNum><DetectionRegionList>' +
      (corners.length === 0 ? '' : '<DetectionRegion><RegionCoordinatesList>' + corners.map(function (c) {
        return '<RegionCoordinates><positionX>' + c[0] + '</positionX><positionY>' + c[1] +
            '</positionY></RegionCoordinates>';
      }).join('') + '</RegionCoordinatesList></DetectionRegion>') +
      '</DetectionRegionList></DetectionRegionInfo>';
}
// Each button's capture is its own. A right click over window 1 during a left gesture (or a right
// release alone, its press having come before) neither takes nor ends the left button's capture.
// A press of another button over window 1 whose release never comes (lost to a context menu, or let
// go outside the browser) holds that button's capture alone: the left gestures that follow in
// window 0 draw their regions, the one released inside window 0 and the one released outside the
// area, and nothing follows the drags after their release. Those presses stay held to the end.
// A region read finishes a drawing left open, so the drags after the release come before it, and
// the page hears window 0's release (type 3) before them.
assertEqual(plugin.LBR_SetPlayModeType(1), 0);
// Region rows count from the bottom of the cell.
var drawn = regionText([[0, 90], [200, 90], [200, 240], [0, 240]]);
var inside = regionText([[70, 90], [200, 90], [200, 185], [70, 185]]);
function lostPress(button) { return function () { press(480, 100, button); }; }
function rightClick() { press(480, 100, 1); release(480, 100, 1); }
function rightRelease() { release(480, 100, 1); }
function none() {}
[{ what: 'alone', before: none, between: none, end: [-60, -40], region: drawn },
 { what: 'with a right click over window 1', before: none, between: rightClick, end: [-60, -40], region: drawn },
 { what: 'with a right release over window 1', before: none, between: rightRelease, end: [-60, -40], region: drawn },
 { what: 'inside, a right release lost', before: lostPress(1), between: none, end: [70, 55], region: inside },
 { what: 'outside, a right release lost', before: lostPress(1), between: none, end: [-60, -40], region: drawn },
 { what: 'inside, a middle release lost', before: lostPress(2), between: none, end: [70, 55], region: inside },
 { what: 'outside, a middle release lost', before: lostPress(2), between: none, end: [-60, -40], region: drawn },
 { what: 'inside, the release of button 5 lost', before: lostPress(5), between: none, end: [70, 55], region: inside },
 { what: 'outside, the release of button 5 lost', before: lostPress(5), between: none, end: [-60, -40], region: drawn }
].forEach(function (row) {
  assertEqual(plugin.LBR_SetRegionInfo(regionText([])), 0);
  assertEqual(plugin.LBR_SetDrawStatus(true), 0);
  row.before();
  press(200, 150);
  drag((200 + row.end[0]) / 2, (150 + row.end[1]) / 2);
  row.between();
  drag(row.end[0], row.end[1]);
  release(row.end[0], row.end[1]);
  heardLast(0, 3, 'the left release ' + row.what);
  drag(100, 100);
  drag(250, 200);
  assertEqual(plugin.LBR_GetRegionInfo(), row.region,
              'a region drawn ' + row.what + ', the drawing ended at the left release');
  plugin.LBR_ClearRegion();
  plugin.LBR_SetDrawStatus(false);
});

// A left press over window 1 while window 0's left gesture is open (its release was lost) ends
// that gesture at its last point, as its release would: window 0's region stays as drawn when the
// new gesture is released outside the area and the pointer is dragged over window 0 again.
assertEqual(plugin.LBR_SetRegionInfo(regionText([])), 0);
assertEqual(plugin.LBR_SetDrawStatus(true), 0);
press(160, 120);
drag(200, 60);
drag(250, 40);
press(480, 100);
heardLast(0, 3, 'the second press');
release(700, 100);
drag(100, 150);
drag(50, 200);
assertEqual(plugin.LBR_GetRegionInfo(), regionText([[160, 120], [250, 120], [250, 200], [160, 200]]),
            'the second press ends the first gesture');
plugin.LBR_ClearRegion();
plugin.LBR_SetDrawStatus(false);

// A press that the page's answer to that release lets through (the user pressing window 2 while a
// dialog of the page waits) takes the button from no one: window 1, pressed second, keeps it.
if (pageMouseEvents) {
  var heardRelease = MouseEvent;
  MouseEvent = function (text) {
    heardRelease(text);
    if (text.indexOf('<WndIndex>0</WndIndex><EventType>3</EventType>') >= 0) {
      MouseEvent = heardRelease;
      press(160, 360);
    }
  };
  press(160, 120);
  drag(200, 60);
  press(480, 100);
  drag(500, 120);
  heardLast(1, 7, 'a drag after a press let through by the page');
  heardLast(2, 1, 'a drag after a press let through by the page');
  release(500, 120);
  release(160, 360);
}

// A rectangle drawn in window 0 past the left edge of the area, then one released over window 1:
// both end in window 0, the second at its right edge.
function rectangleText(id) {
  return declaration + '<SnapPolygonList><SnapPolygon><id>' + id + '</id><polygonType>0</polygonType>' +
      '<isClosed>false</isClosed></SnapPolygon></SnapPolygonList>';
}
assertEqual(plugin.LBR_SetPlayModeType(6), 0);
function point(x, y) { return '<point><x>' + x + '</x><y>' + y + '</y></point>'; }
[{ from: [160, 60], to: [-50, 180], left: '0.000000', right: '0.500000' },
 { from: [240, 60], to: [480, 180], left: '0.750000', right: '1.000000' }].forEach(function (row, index) {
  plugin.LBR_ClearSnapInfo(0);
  assertEqual(plugin.LBR_SetSnapPolygonInfo(rectangleText(index + 1)), 0);
  assertEqual(plugin.LBR_SetSnapDrawMode(0, 1), 0);
  gesture(row.from, row.to);
  var shapes = plugin.LBR_GetSnapPolygonInfo();
  // The list holds this rectangle alone.
  var closed = '<isClosed>true</isClosed><pointList>' + point(row.left, '0.250000') +
      point(row.right, '0.250000') + point(row.right, '0.750000') + point(row.left, '0.750000') + '</pointList>';
  assert(shapes.indexOf('<id>' + (index + 1) + '</id>') >= 0 && shapes.indexOf(closed) >= 0,
         'rectangle ' + (index + 1) + ' ends in window 0: ' + shapes);
});

// The release that a second press of the right button ends is a right release: a polygon drawn in
// window 0, held by a right press whose release was lost, closes when the right button is pressed
// again over window 1, as the right release that closes it would. (The generic edition closes it at
// a right press in play mode 9 and takes no button from a release.)
if (defaultBundle !== 'StandardPlugin') {
  plugin.LBR_ClearSnapInfo(0);
  assertEqual(plugin.LBR_SetSnapPolygonInfo(declaration + '<SnapPolygonList><SnapPolygon><id>1</id>' +
                                            '<polygonType>1</polygonType><isClosed>false</isClosed></SnapPolygon>' +
                                            '</SnapPolygonList>'), 0);
  assertEqual(plugin.LBR_SetSnapDrawMode(0, 2), 0);
  [[40, 30], [200, 30], [120, 200]].forEach(function (p) { press(p[0], p[1]); release(p[0], p[1]); });
  press(120, 200, 1);
  var open = plugin.LBR_GetSnapPolygonInfo();
  assert(open.indexOf('<isClosed>false</isClosed>') >= 0, 'the right press leaves the polygon open: ' + open);
  press(480, 100, 1);
  heardLast(0, 5, 'the second right press');
  var polygon = plugin.LBR_GetSnapPolygonInfo();
  assert(polygon.indexOf('<isClosed>true</isClosed>') >= 0, 'the second right press closes the polygon: ' + polygon);
  release(480, 100, 1);
}

plugin.StopRealPlayAll();
destroy(plugin);
