// A press where no window is, in a custom layout that leaves gaps, in the editions with custom
// windows: a press of a button whose release was lost ends that button's open gesture, as its
// release would, and takes nothing, so the button's later drags and release reach no window. Two
// fixed windows in a 640 x 480 area: window 0 in the top left quarter, window 1 in the bottom right
// one; page points from the top left of the area.

function GetSelectWndInfo(text) {}
function PluginEventHandler(type, window, param) {}
var mouseTexts = [];
function MouseEvent(text) { mouseTexts.push(text); }

var plugin = embed({ wndtype: '2', playmode: 'normal', width: 640, height: 480 });
function customWindow(id, x, y) {
  return '<CustomWindow><id>' + id + '</id><StartPos><x>' + x + '</x><y>' + y + '</y></StartPos>' +
      '<WHLength><width>0.5</width><height>0.5</height></WHLength><EditType>2</EditType></CustomWindow>';
}
plugin.LBR_ArrangeCustomWindow('<?xml version="1.0" encoding="utf-8"?><CustomWindowList>' + customWindow(1, 0, 0) +
                               customWindow(2, 0.5, 0.5) + '</CustomWindowList>');

function send(type, x, y, button) { sendEvent(plugin, { type: type, x: x, y: y, button: button }); }
function types() {
  return mouseTexts.map(function (text) {
    return text.replace(/.*<WndIndex>(\d+)<\/WndIndex><EventType>(\d+)<\/EventType>.*/, 'window $1: $2');
  }).join(', ');
}

// A left or right press in window 0, dragged there, its release lost; the next press of that
// button in the gap at the top right ends it with that button's release (type 3 or 5), and the
// drags and release that follow over the gaps reach no window.
[{ button: 0, press: 1, release: 3 }, { button: 1, press: 4, release: 5 }].forEach(function (row) {
  mouseTexts = [];
  send('mouseDown', 160, 120, row.button);
  send('mouseDragged', 200, 150, row.button);
  send('mouseDown', 480, 100, row.button);
  send('mouseDragged', 600, 60, row.button);
  send('mouseDragged', 100, 400, row.button);
  send('mouseUp', 100, 400, row.button);
  assertEqual(types(), ['window 0: ' + row.press, 'window 0: 7', 'window 0: ' + row.release].join(', '),
              'button ' + row.button);
});

destroy(plugin);
