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

assert(now() === 0, 'the virtual clock starts at 0');
runLoop(2.5);
assertEqual(now(), 2.5, 'and moves only while the loop runs');
assertEqual(scriptArgs.length, 0);
assertEqual(defaultBundle, 'EchoPlugin');
