// Creating and destroying instances; tag parameters and windows.
var first = embed({ wndtype: 1, playmode: 'normal', width: 640, height: 480 });
var second = embed({ colors: '#ff0000', width: 32, height: 16 });
assertEqual(first.liveInstances(), 2, 'two instances');
assertEqual(first.tagParameter('wndtype'), '1', 'tag parameters reach NPP_New as texts');
assertEqual(first.tagParameter('playmode'), 'normal');
assertEqual(first.tagParameter('width'), '640', 'width and height are tag parameters too');
assertEqual(first.tagParameter('bundle'), null, 'the bundle is no tag parameter');
assertEqual(second.tagParameter('colors'), '#ff0000', 'each instance has its own parameters');
assertEqual(second.tagParameter('wndtype'), null);
assertEqual(first.windowSize(), '640x480', 'the window has the size the page chose');
assertEqual(second.windowSize(), '32x16');
assertEqual(setWindow(second, 100, 50), 0);
assertEqual(second.windowSize(), '100x50', 'setWindow resizes');
assertThrows(function () { embed({ width: -1 }); }, /width must be an integer/);
assertThrows(function () { embed({ height: 1.5 }); }, /height must be an integer/);

var element = { wndtype: 3, title: 'element \u20ac' };
var third = embed(element);
assertEqual(third.elementProperty('title'), 'element \u20ac', 'the params object is the plug-in element');

var reentry = null;
function DestroyFromHandler() {
  try { destroy(first); } catch (error) { reentry = error.message; }
}
first.getURL('javascript:DestroyFromHandler()', '_self');
assert(/refused during a call/.test(reentry), 'no destroy while the plug-in is calling the page');

var objectsBefore = first.liveObjects();
assertEqual(destroy(second), 0, 'NPP_Destroy answers 0');
assertEqual(first.liveInstances(), 2, 'the instance is gone');
assertEqual(first.liveObjects(), objectsBefore - 1, 'its scriptable object was released to the end');
assertThrows(function () { second.echo(1); }, /after its instance was destroyed/);
assertThrows(function () { destroy(second); }, /destroyed/, 'a second destroy is refused');
assertThrows(function () { destroy({}); }, /not the object of an embedded plug-in/);
assertEqual(first.echo('alive'), 'alive', 'the other instances stay');

// An object the plug-in returned is owned by the instance it came from.
var made = third.makeObject();
destroy(third);
assertThrows(function () { made.echo(1); }, /destroyed/, 'objects of a destroyed instance refuse every use');

// A browser without a Core Animation drawing model is refused by the plug-in.
browserValue(NPNV.supportsInvalidatingCoreAnimationBool, false);
browserValue(NPNV.supportsCoreAnimationBool, null);
var refused = assertThrows(function () { embed({}); }, /NPP_New failed with 8/);
assertEqual(refused.npError, 8, 'the NPError comes with the error');
assertEqual(first.liveInstances(), 1, 'no instance was made');

// The remaining instance is destroyed at the end by the host.
