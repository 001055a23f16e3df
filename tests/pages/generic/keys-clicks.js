// The generic edition's keys, clicks and layouts from a page: keys and the mouse tell the page
// nothing but the selection, and a layout keeps the selection.

var selected = [];
function GetSelectWndInfo(text) { selected.push(Number(/<SelectWnd>(\d+)<\/SelectWnd>/.exec(text)[1])); }
function MouseEvent(text) { throw new Error('the generic edition posts no mouse or key text: ' + text); }

var plugin = embed({bundle: 'StandardPlugin', width: 640, height: 480});
assertEqual(plugin.LBR_SetPlayModeType(0), 0);
plugin.LBR_ArrangeWindow(2);

[53, 27].forEach(function (code) { sendEvent(plugin, {type: 'keyDown', keyCode: code}); });
sendEvent(plugin, {type: 'mouseDown', x: 480, y: 360, clicks: 1});
sendEvent(plugin, {type: 'mouseUp', x: 480, y: 360, clicks: 1});
sendEvent(plugin, {type: 'mouseMoved', x: 100, y: 100});
assertEqual(selected.join(), '3', 'the click selected window 3');
plugin.LBR_ArrangeWindow(3);
assertEqual(selected.join(), '3', 'the layout selected nothing');
