// A gesture begun in a full screen ends with it, in every edition and by every path that closes
// it: Esc, the page, the page's own answer to the press, a double click; the view hears the release
// of its button where the gesture last was in its cell, so nothing follows the pointer in the page
// afterwards and the next click stores no region the user never drew. A 2 x 2 grid of 320 x 240
// cells in the page; a 640 x 360 screen, whose points count y from its bottom. The instance's full
// screen shows the grid as 320 x 180 cells; a view's own full screen, the view over the screen.

var heard = [];
// The page's own answers to the next press and the next selection it hears, each run once.
var answers = { press: null, selection: null };
function answerOnce(kind) {
  var answer = answers[kind];
  answers[kind] = null;
  if (answer !== null) answer();
}
function MouseEvent(text) {
  heard.push(text);
  if (/<EventType>1</.test(text)) answerOnce('press');
}
function GetSelectWndInfo(text) { answerOnce('selection'); }
var zoomTexts = [];
function ZoomInfoCallback(text) { zoomTexts.push(text); }
function SetZeroChanEnlarge(text) {}
function PluginEventHandler(type, window, param) {}

var declaration = '<?xml version="1.0" encoding="utf-8"?>';
function regionText(corners) {
  return declaration + '<DetectionRegionInfo><videoFormat>PAL</videoFormat><RegionType>roi</RegionType><ROI>' +
      '<HorizontalResolution>320</HorizontalResolution><VerticalResolution>240</VerticalResolution></ROI>' +
      '<DisplayMode>transparent</DisplayMode><MaxRegionNum>4294967295</MaxRegionNum>' +
      (corners.length === 0 ? '<DetectionRegionList/>' : '<DetectionRegionList><DetectionRegion><RegionCoordinatesList>' +
        corners.map(function (c) {
          return '<RegionCoordinates><positionX>' + c[0] + '</positionX><positionY>' + c[1] +
              '</positionY></RegionCoordinates>';
        }).join('') + '</RegionCoordinatesList></DetectionRegion></DetectionRegionList>') +
      '</DetectionRegionInfo>';
}
// The releases the page heard, as "window x,y" with the point in fractions of the play layer.
function releases() {
  return heard.filter(function (text) { return /<EventType>3</.test(text); }).map(function (text) {
    var read = function (name) { return new RegExp('<' + name + '>([^<]*)<').exec(text)[1]; };
    return read('WndIndex') + ' ' + Number(read('x')).toFixed(3) + ',' + Number(read('y')).toFixed(3);
  }).join(' | ');
}

setScreen(640, 360);
function playingInstance() {
  var made = embed({ wndtype: '2', width: 640, height: 480 });
  for (var window = 0; window < 4; ++window) {
    assertEqual(made.LBR_Play('sim://pattern?w=320&h=240', 'user:secret', window, '', ''), 0, 'window ' + window);
  }
  return made;
}
var plugin = playingInstance();
assertEqual(plugin.LBR_SetPlayModeType(1), 0);
assertEqual(plugin.LBR_SetCanFullScreen(1), 0);
// The editions whose page hears the views' mouse events.
sendEvent(plugin, { type: 'mouseMoved', x: 10, y: 10 });
var pageHearsTheMouse = heard.length > 0;

function windowEvent(type, point, clicks) {
  sendWindowEvent({ type: type, x: point[0], y: point[1], clicks: clicks || (type === 'leftMouseDragged' ? 0 : 1) });
}
function esc() { sendWindowEvent({ type: 'keyDown', keyCode: 53 }); }
function pageDoubleClick() {
  sendEvent(plugin, { type: 'mouseDown', x: 100, y: 100, clicks: 2 });
  sendEvent(plugin, { type: 'mouseUp', x: 100, y: 100, clicks: 2 });
}
function instance() { assertEqual(plugin.LBR_FullScreenDisplay(true), 0); }
function viewAlone() {
  pageDoubleClick();
  assert(windows()[0].shown, 'window 0 alone in full screen');
}
function zeroChannelAlone() {
  plugin.LBR_SetZeroChanInfo(1, 0, 0);
  pageDoubleClick();
  pageDoubleClick();
  assert(windows()[0].shown, 'the enlarged zero channel alone in full screen');
}
function pageLeaves() { assertEqual(plugin.LBR_FullScreenDisplay(false), 0); }
function none() {}

// In the instance's full screen a gesture starts at the middle of cell 0, layer point (160, 90);
// over a view alone, at the middle of the screen. Both reach three quarters across and a quarter
// down their cell, which in the page cell is (240, 60), 180 from its bottom.
var instancePress = [160, 270];
var instanceDrags = [[200, 300], [240, 315]];
var viewPress = [320, 180];
var viewDrags = [[400, 240], [480, 270]];
var drawn = regionText([[160, 120], [240, 120], [240, 180], [160, 180]]);
// The full screens of the editions that decode, and the recorder's instance one, hand the views
// presses alone: their gestures end where they were pressed, and draw no region.
var dragsReachTheInstanceFullScreen = defaultBundle === 'CameraPlugin';
var dragsReachAViewAlone = defaultBundle !== 'StandardPlugin';
var instanceEnd = dragsReachTheInstanceFullScreen ? '0 0.750,0.250' : '0 0.500,0.500';
var instanceRegion = dragsReachTheInstanceFullScreen ? drawn : regionText([]);
var edgeEnd = dragsReachTheInstanceFullScreen ? '0 1.000,0.250' : '0 0.500,0.500';
// The region editor takes no point on the cell's right edge: the region keeps the last drag inside.
var edgeRegion = dragsReachTheInstanceFullScreen ? regionText([[160, 120], [200, 120], [200, 180], [160, 180]]) :
                                                   regionText([]);

function drawing(press, drags) {
  return function () {
    windowEvent('leftMouseDown', press);
    drags.forEach(function (point) { windowEvent('leftMouseDragged', point); });
  };
}
var instanceDrawing = drawing(instancePress, instanceDrags);
var instancePressAlone = drawing(instancePress, []);
var viewDrawing = drawing(viewPress, viewDrags);
function viewDrawn() {
  viewDrawing();
  windowEvent('leftMouseUp', viewDrags[1]);
}
// The double click that took the view into full screen still held: drags with no press there.
function viewDragsAlone() { viewDrags.forEach(function (point) { windowEvent('leftMouseDragged', point); }); }
function twoWindowsPressed() {
  windowEvent('leftMouseDown', instancePress);
  windowEvent('leftMouseDown', [480, 270]);
}
// Past the right edge of cell 0, over cell 1: the gesture keeps to the nearest point of its cell.
var pastTheCell = drawing(instancePress, [[200, 300], [480, 315]]);
// A double click where the view's gesture last was, its first release lost.
function doubleClick() { windowEvent('leftMouseDown', viewDrags[1], 2); }
function leavingOnThePress() {
  answers.press = pageLeaves;
  instanceDrawing();
}
var start = regionText([]);
var pressed = '0 0.500,0.500';
var reached = '0 0.750,0.250';
[{ what: 'Esc after two drags', enter: instance, gesture: instanceDrawing, close: esc, end: instanceEnd, region: instanceRegion },
 { what: 'the page leaving after two drags', enter: instance, gesture: instanceDrawing, close: pageLeaves, end: instanceEnd, region: instanceRegion },
 { what: 'the page leaving on the press', enter: instance, gesture: leavingOnThePress, close: none, end: pressed, region: start, pageMouse: true },
 { what: 'Esc without a drag', enter: instance, gesture: instancePressAlone, close: esc, end: pressed, region: start },
 { what: 'Esc after a drag past the cell', enter: instance, gesture: pastTheCell, close: esc, end: edgeEnd, region: edgeRegion },
 { what: 'Esc after presses in windows 0 and 1', enter: instance, gesture: twoWindowsPressed, close: esc, end: pressed + ' | 1 0.500,0.500',
   region: start },
 { what: 'a view alone, Esc after two drags', enter: viewAlone, gesture: viewDrawing, close: esc, end: reached, region: drawn, drags: true },
 { what: 'a view alone, released, then Esc', enter: viewAlone, gesture: viewDrawn, close: esc, end: reached, region: drawn, drags: true },
 { what: 'a view alone, drags with no press', enter: viewAlone, gesture: viewDragsAlone, close: esc, end: '', region: start, drags: true },
 { what: 'a view alone, a double click', enter: viewAlone, gesture: viewDrawing, close: doubleClick, end: reached, region: drawn, drags: true },
 { what: 'a zero channel alone, a double click', enter: zeroChannelAlone, gesture: viewDrawing, close: doubleClick, end: reached, region: drawn, drags: true }
].forEach(function (row) {
  // Rows that need drags in a view's own full screen, or the page's mouse events.
  if ((row.drags && !dragsReachAViewAlone) || (row.pageMouse && !pageHearsTheMouse)) return;
  assertEqual(plugin.LBR_SetRegionInfo(regionText([])), 0);
  assertEqual(plugin.LBR_SetDrawStatus(true), 0);
  row.enter();
  heard = [];
  row.gesture();
  row.close();
  assert(!windows()[0].shown, 'the full screen closed: ' + row.what);
  if (pageHearsTheMouse) assertEqual(releases(), row.end, 'the release the page heard, ' + row.what);
  // Plain moves and a click in the page, as the user goes on there.
  heard = [];
  sendEvent(plugin, { type: 'mouseMoved', x: 100, y: 100 });
  sendEvent(plugin, { type: 'mouseMoved', x: 50, y: 200 });
  sendEvent(plugin, { type: 'mouseDown', x: 50, y: 200 });
  sendEvent(plugin, { type: 'mouseUp', x: 50, y: 200 });
  assertEqual(plugin.LBR_GetRegionInfo(), row.region, 'the region drawn, ' + row.what);
  plugin.LBR_ClearRegion();
  plugin.LBR_SetDrawStatus(false);
  plugin.LBR_SetZeroChanInfo(0, 0, 0);
});

// In an editing mode a double click maximises a window of the instance's full screen where the page
// lets it (LBR_SetCanFullScreen(1) above): a press over window 0's cell then reaches window 1 (the
// press first ends window 1's double click, its release lost).
if (pageHearsTheMouse) {
  instance();
  windowEvent('leftMouseDown', [480, 270], 2);
  heard = [];
  windowEvent('leftMouseDown', instancePress);
  var pressedIn = heard.filter(function (text) { return /<EventType>1</.test(text); });
  assert(pressedIn.length === 1 && pressedIn[0].indexOf('<WndIndex>1</WndIndex>') > 0, 'window 1 maximised: ' + pressedIn);
  esc();
  esc();
}

// The drag zoom's band, which every edition's page hears, in the normal mode: a press in window 0
// of the instance's full screen, no drag, then:
// - the page leaving on the press's selection, which it hears before the zoom takes the press: the
//   band ends once the press has reached the zoom;
// - window 1 maximised over it: a maximise that hides a held window ends its gesture there and
//   then, as a layout does in the page.
// Either way one band, ended at the middle of the cell, where it was pressed.
var endedWherePressed = '<EndPoint><positionX>127</positionX><positionY>127</positionY></EndPoint>';
function oneBandEndedWherePressed(what) {
  assertEqual(zoomTexts.length, 1, what + ': one band: ' + zoomTexts);
  assert(zoomTexts[0].indexOf(endedWherePressed) > 0, what + ': the band ends where it was pressed: ' + zoomTexts[0]);
}
assertEqual(plugin.LBR_SetPlayModeType(0), 0);
assertEqual(plugin.LBR_EnableZoom(0, 1), 0);
instance();
answers.selection = pageLeaves;
zoomTexts = [];
instancePressAlone();
assert(!windows()[0].shown, 'the page left on the selection');
oneBandEndedWherePressed('the page leaving on the selection');

instance();
zoomTexts = [];
instancePressAlone();
windowEvent('leftMouseDown', [480, 270], 2);
oneBandEndedWherePressed('window 1 maximised over window 0');
esc();
esc();
assert(!windows()[0].shown, 'the second Esc left');
plugin.LBR_DisableZoom(0);

// An instance that goes with a gesture open in a full screen (its own, or a view's alone) ends it
// without a word to the page.
[{ what: 'its own', enter: instance, gesture: instanceDrawing },
 { what: 'a view\'s alone', enter: viewAlone, gesture: viewDrawing }].forEach(function (row) {
  row.enter();
  row.gesture();
  heard = [];
  destroy(plugin);
  assertEqual(heard.length, 0, 'the page hears nothing of the gesture in a full screen of an instance that goes, ' +
              row.what);
  plugin = playingInstance();
});
destroy(plugin);
