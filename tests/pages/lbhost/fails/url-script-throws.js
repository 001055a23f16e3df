// A page function run from a javascript: URL that throws fails the run, even
// though the plug-in's call goes on.
var plugin = embed({});
function PluginEventHandler() { throw new Error('thrown by the handler'); }
assertEqual(plugin.getURL('javascript:PluginEventHandler()', '_self'), 0);
assertEqual(plugin.echo('after'), 'after');
