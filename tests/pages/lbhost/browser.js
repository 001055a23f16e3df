// The browser's answers and records: models, user agent, events, invalidation.
var plugin = embed({});
var values = setValues(plugin);
assertEqual(values.length, 2, 'drawing model and event model');
assertEqual(values[0].variable, NPPV.pluginDrawingModel);
assertEqual(values[0].value, 4, 'the invalidating Core Animation model is offered first');
assertEqual(values[0].answer, 0);
assertEqual(values[1].variable, NPPV.pluginEventModel);
assertEqual(values[1].value, 1, 'the Cocoa event model');

browserValue(NPNV.supportsInvalidatingCoreAnimationBool, false);
var plain = embed({});
assertEqual(setValues(plain)[0].value, 3, 'the plain Core Animation model when the other is not offered');

assert(/Safari/.test(plugin.userAgent()) && /Macintosh/.test(plugin.userAgent()), 'a Safari user agent by default');
userAgent('Mozilla/5.0 Chrome/30.0 Safari/537.36');
assertEqual(plugin.userAgent(), 'Mozilla/5.0 Chrome/30.0 Safari/537.36', 'the page chooses the user agent');
assertEqual(userAgent(), 'Mozilla/5.0 Chrome/30.0 Safari/537.36');

assertEqual(invalidations(plugin).count, 0);
plugin.invalidate();
var marks = invalidations(plugin);
assertEqual(marks.count, 1, 'NPN_InvalidateRect is counted per instance');
assertEqual(marks.bottom, 150, 'with the rectangle of the default window');
assertEqual(marks.right, 300);
assertEqual(invalidations(plain).count, 0);

sendEvent(plugin, { type: 'mouseDown', x: 10.5, y: 20, button: 0 });
assertEqual(plugin.lastEvent(), '2 at 10.5,20 button 0 clicks 1', 'a press has one click by default');
sendEvent(plugin, { type: 'mouseUp', x: 3, y: 4, clicks: 2 });
assertEqual(plugin.lastEvent(), '3 at 3,4 button 0 clicks 2');
sendEvent(plugin, { type: 'keyDown', keyCode: 53 });
assertEqual(plugin.lastEvent(), '8 key 53');
assertThrows(function () { sendEvent(plugin, { type: 'wobble' }); }, /unknown event type/);
assertThrows(function () { sendEvent(plugin, { type: 'mouseMoved', x: NaN }); }, /finite/);

// The integer fields are read as the plug-in reads its integer arguments: truncated toward zero,
// refused outside the range of the event record's field.
sendEvent(plugin, { type: 'mouseDown', button: -2147483648, clicks: 2.9, modifiers: 4294967295 });
assertEqual(plugin.lastEvent(), '2 at 0,0 button -2147483648 clicks 2', 'the range edges pass, truncated');
sendEvent(plugin, { type: 'keyDown', keyCode: 65535.5 });
assertEqual(plugin.lastEvent(), '8 key 65535');
[
  { type: 'mouseDown', modifiers: -1, refusal: /sendEvent: modifiers must be a number from 0 to 4294967295/ },
  { type: 'mouseDown', modifiers: 4294967296, refusal: /modifiers must be a number from 0 to 4294967295/ },
  { type: 'mouseDown', button: 2147483648, refusal: /button must be a number from -2147483648 to 2147483647/ },
  { type: 'mouseUp', clicks: -2147483649, refusal: /clicks must be a number from -2147483648/ },
  { type: 'keyDown', keyCode: 65536, refusal: /keyCode must be a number from 0 to 65535/ },
  { type: 'keyDown', keyCode: -1, refusal: /keyCode must be a number from 0 to 65535/ },
  { type: 'keyDown', modifiers: Infinity, refusal: /modifiers must be a finite number/ },
  { type: 'scrollWheel', clicks: NaN, refusal: /clicks must be a finite number/ }
].forEach(function (hostile) {
  assertThrows(function () { sendEvent(plugin, hostile); }, hostile.refusal, JSON.stringify(hostile));
});
assertEqual(plugin.lastEvent(), '8 key 65535', 'a refused event never reaches the plug-in');

assert(now() === 0, 'the virtual clock starts at 0');
runLoop(2.5);
assertEqual(now(), 2.5, 'and moves only while the loop runs');
assertEqual(scriptArgs.length, 0);
assertEqual(defaultBundle, 'EchoPlugin');
