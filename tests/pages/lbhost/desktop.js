// The desktop's host functions on their own: what answerDialog accepts, and
// nothing asked or opened before the plug-in asks.
assertEqual(dialogRequests().length, 0);
assertEqual(openedFolders().length, 0);
answerDialog('/some/path');
answerDialog(null);
answerDialog();
answerDialog({ client: 'exit' });
answerDialog({ client: 'closePipe' });
answerDialog({ client: 'body', body: '<R/>' });
answerDialog({ client: 'dataLength', dataLength: 4294967295 });
assertThrows(function () { answerDialog(5); }, /a path, null, or/);
assertThrows(function () { answerDialog({ client: 'hang' }); }, /client must be/);
assertThrows(function () { answerDialog({ client: 'body', body: 7 }); }, /body must be a text/);
[-1, 4294967296, 1.5, 'four'].forEach(function (length) {
  assertThrows(function () { answerDialog({ client: 'dataLength', dataLength: length }); }, /dataLength must be/,
               'dataLength ' + length);
});
assertEqual(dialogRequests().length, 0, 'answers alone ask nothing');
