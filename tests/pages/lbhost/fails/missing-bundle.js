// A bundle that cannot be loaded is a clean refusal the page can catch...
assertThrows(function () { embed({ bundle: 'NoSuchPlugin' }); }, /cannot load/);
assertThrows(function () { embed({ bundle: '../EchoPlugin' }); }, /not a plain bundle name/);
// ...and, not caught, fails the page.
embed({ bundle: 'NoSuchPlugin' });
