// A box dragged on the overview of the plug-in's fisheye layout (mode 4 in an 800 x 600 area: the
// overview in the upper half) while the page lays the windows out anew or the area is resized: the
// drag ends at the change, as a page layout ends it, with a release at its last point inside the
// overview's new cell; the button's later drags and release reach no window, so no box takes a
// point of the old layout.

function GetSelectWndInfo(text) {}
function PluginEventHandler(type, window, param) {}
function GetFishPTZInfo(text) {}
var mouseTexts = [];
function MouseEvent(text) { mouseTexts.push(text); }

var plugin = embed({ wndtype: '1', playmode: 'fisheye', width: 800, height: 600 });
plugin.LBR_SetCorrectionType(1);
plugin.LBR_ArrangeFECWindow(4, '');
assertEqual(plugin.LBR_Play('sim://pattern?w=320&h=240', 'user:secret', 0, '', ''), 0);

function press(x, y) { sendEvent(plugin, { type: 'mouseDown', x: x, y: y }); }
function drag(x, y) { sendEvent(plugin, { type: 'mouseDragged', x: x, y: y }); }
function release(x, y) { sendEvent(plugin, { type: 'mouseUp', x: x, y: y }); }
function fractions(text, pattern) {
  var numbers = [];
  text.replace(pattern, function (all, value) { numbers.push(Number(value)); });
  return numbers;
}

[{ what: 'a page layout of mode 5', change: function () { plugin.LBR_ArrangeFECWindow(5, ''); } },
 { what: 'a resize to 640 x 480', change: function () { setWindow(plugin, 640, 480); } }].forEach(function (row) {
  mouseTexts = [];
  // Box 1 lies at a quarter of the overview's width, half its height; the drag leaves the area.
  press(200, 150);
  drag(230, 150);
  drag(900, 700);
  row.change();
  assertEqual(mouseTexts.length, 4, row.what + ': the drag ends at the change: ' + mouseTexts.join(' | '));
  var end = mouseTexts[3];
  assert(end.indexOf('<WndIndex>0</WndIndex><EventType>3</EventType>') >= 0, row.what + ': ' + end);
  fractions(end, /<[xy]>(-?[\d.]+)<\/[xy]>/g).forEach(function (value) {
    assert(value >= 0 && value <= 1, row.what + ': the release lies in the new cell: ' + end);
  });
  var boxes = plugin.LBR_FECGetBoxPosList();
  drag(100, 100);
  release(100, 100);
  assertEqual(mouseTexts.length, 4, row.what + ': nothing more reaches a window: ' + mouseTexts.join(' | '));
  assertEqual(plugin.LBR_FECGetBoxPosList(), boxes, row.what + ': the boxes stay');
  fractions(boxes, /<[xy]Point>(-?[\d.]+)<\/[xy]Point>/g).forEach(function (value) {
    assert(value >= 0 && value <= 1, row.what + ': ' + boxes);
  });
  setWindow(plugin, 800, 600);
  plugin.LBR_ArrangeFECWindow(4, '');
});

plugin.StopRealPlayAll();
destroy(plugin);
