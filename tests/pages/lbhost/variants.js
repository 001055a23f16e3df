// Values crossing between the page and the plug-in, both ways.
var plugin = embed({});

// Script to plug-in: the variant type the plug-in sees (NPVariantType numbers).
var VOID = 0, NULL = 1, BOOL = 2, INT32 = 3, DOUBLE = 4, STRING = 5, OBJECT = 6;
[
  [0, INT32], [-0, INT32], [42, INT32], [2147483647, INT32], [-2147483648, INT32],
  [2147483648, DOUBLE], [-2147483649, DOUBLE], [1.5, DOUBLE], [NaN, DOUBLE], [Infinity, DOUBLE],
  ['', STRING], ['text', STRING], [true, BOOL], [false, BOOL], [null, NULL], [undefined, VOID],
  [{}, OBJECT], [[1, 2], OBJECT], [function () {}, OBJECT], [plugin, OBJECT]
].forEach(function (entry) {
  assertEqual(plugin.typeOf(entry[0]), entry[1], 'type of ' + String(entry[0]));
});
assertEqual(plugin.count(), 0, 'no arguments');
assertEqual(plugin.count(1, 'a', null, undefined), 4, 'every argument reaches the plug-in');

// Round trips through the plug-in keep value and kind.
[0, 7, -2147483648, 2147483648, 1.25, -0.5, true, false, null, undefined, '', 'plain'].forEach(function (value) {
  assertEqual(plugin.echo(value), value, 'echo of ' + String(value));
});
assert(isNaN(plugin.echo(NaN)), 'NaN comes back');

// Texts are UTF-8 on the plug-in side, both ways, characters outside the BMP included.
[
  ['A', '41'], ['\u00e9', 'c3 a9'], ['\u20ac', 'e2 82 ac'], ['\ud83d\ude00', 'f0 9f 98 80'],
  ['a\u0000b', '61 00 62']
].forEach(function (entry) {
  assertEqual(plugin.bytes(entry[0]), entry[1], 'UTF-8 bytes of ' + JSON.stringify(entry[0]));
  assertEqual(plugin.fromBytes(entry[1]), entry[0], 'text of the bytes ' + entry[1]);
});
var mixed = 'h\u00e9llo \u20ac \ud83d\ude00';
assertEqual(plugin.echo(mixed), mixed, 'a mixed text comes back unchanged');
assertEqual(plugin.fromBytes('f0 9f 98 80').length, 2, 'a non-BMP character is a surrogate pair');
assertEqual(plugin.fromBytes('ff'), '\ufffd', 'an invalid byte becomes U+FFFD');
assertEqual(plugin.bytes('\ud83d'), 'ef bf bd', 'a lone surrogate becomes U+FFFD');

// Objects: the page's own objects come back as themselves, and the plug-in can call them.
var record = { add: function (a, b) { return a + b; }, name: 'page' };
assert(plugin.echo(record) === record, 'a page object comes back as the same object');
assertEqual(plugin.callPage(record, 'add', 2, 3), 5, 'the plug-in calls a page method with ints');
assertEqual(plugin.callPage(record, 'add', 'x', '\u20ac'), 'x\u20ac', 'and with texts');
assertThrows(function () { plugin.callPage(record, 'missing'); }, /refused the call of callPage/);
assertThrows(function () { plugin.callPage({ boom: function () { throw new Error('no'); } }, 'boom'); },
             /refused/, 'a throwing page method fails the plug-in call');

// Plug-in objects: results become proxies; properties come from the plug-in.
var before = plugin.liveObjects();
var made = plugin.makeObject();
assertEqual(plugin.liveObjects(), before + 1, 'a new plug-in object');
assertEqual(made.typeOf(1), INT32, 'a returned plug-in object has the methods of its class');
assertEqual(plugin.echo(made).count(1, 2), 2, 'a plug-in object passes back as itself');
assertEqual(plugin.version, '1.0', 'a plug-in property is read through getProperty');
assert('echo' in plugin && 'version' in plugin && !('nothing' in plugin), 'the in operator asks the plug-in');
assertEqual(plugin.nothing, undefined, 'an unknown name is undefined');
assertEqual(String(plugin), '[object PluginObject]', 'a plug-in object has a text form');
var method = made.count;
made = null;
Duktape.gc();
assertEqual(method(1), 1, 'a method function keeps its object');
method = null;
Duktape.gc();
assertEqual(plugin.liveObjects(), before, 'collecting the last proxy releases the object');

// Refusals and exceptions of the plug-in throw in the page.
var refused = assertThrows(function () { plugin.refuse(); }, /refused the call of refuse/);
assertThrows(function () { plugin.fail('bad input'); }, /^bad input$/, 'NPN_SetException becomes the message');
assertEqual(plugin.echo('still works'), 'still works', 'a refusal leaves the object usable');
