// A page that throws makes lbhost fail, after its instance was made.
var plugin = embed({});
plugin.echo(1);
throw new Error('the page gives up');
