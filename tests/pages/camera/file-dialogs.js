// Device files, file choosers and the engine's texts end to end, once with a
// Safari user agent (the dialogs run in the dialog client) and once with
// another one (the dialogs run in the browser's process): the exports write
// the chosen files, the import sends one, the upload sends the chosen file to
// the loopback server, cancels are no errors, a folder opens in the file
// browser, and the encryption texts go through the engine's key.

// The first window selects window 0 and tells the page.
function GetSelectWndInfo(text) {}

var safari = userAgent();
assert(safari.indexOf('Safari') >= 0 && safari.indexOf('Chrome') < 0, 'the default user agent is Safari');
var firefox = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10.9; rv:50.0) Gecko/20100101 Firefox/50.0';
var server = serveHttp(200, '');

function callsOf(name) {
  return engine.calls().filter(function (call) { return call.indexOf(name + '(') === 0; });
}
function textOf(path) {
  return String.fromCharCode.apply(null, fileBytes(path, 4096));
}
function lastRequest() {
  var requests = dialogRequests();
  return requests[requests.length - 1];
}

function checkAgent(agent, inClient) {
  userAgent(agent);
  var plugin = embed({});
  var form = inClient ? 'client' : 'panel';
  // The scratch home of the run, where the settings' folders lie.
  var home = /<DownloadPath>([^<]*)\/Web\/DownloadFiles<\/DownloadPath>/.exec(plugin.LBR_GetLocalConfig())[1];
  var prefix = home + '/' + form + ' ';
  var asked = dialogRequests().length;

  function exportsTo(name, run, engineFunction) {
    var path = prefix + name;
    answerDialog(path);
    assertEqual(run(), 0, name);
    assertEqual(textOf(path), engineFunction + ' sim://device\n', name + ' holds what the device sent');
    return path;
  }

  var log = exportsTo('device.log.TXT', function () { return plugin.LBR_ExportDeviceLog('sim://device'); },
                      'MX_ExportDeviceLog');
  var logDialog = lastRequest();
  assertEqual(logDialog.form, form, 'the log dialog');
  if (inClient) {
    assert(logDialog.arguments[2].indexOf('<FileTypeList><FileType>txt</FileType></FileTypeList>') >= 0,
           'the client offers txt files: ' + logDialog.arguments[2]);
    assertEqual(logDialog.descriptors.join(','), '0,1,2,3,4', 'the client holds only its own descriptors');
  } else {
    assertEqual(logDialog.types.join(','), 'txt');
  }
  var config = exportsTo('config.xls', function () { return plugin.LBR_ExportDeviceConfig('sim://device', '', ''); },
                         'MX_ExportDeviceConfig');
  exportsTo('named.cfg', function () { return plugin.LBR_ExportDeviceConfig('sim://device', '', 'named.cfg'); },
            'MX_ExportDeviceConfig');
  assertEqual(lastRequest().form, 'panel', 'a named configuration shows its name in process');
  assertEqual(lastRequest().name, 'named.cfg');
  exportsTo('report.txt', function () { return plugin.LBR_ExportReport('sim://device', 'report.txt', 0); },
            'MX_ExportReport');
  exportsTo('file.bin', function () { return plugin.LBR_ExportFile('sim://device', 'a', 'b', 1, 2); },
            'MX_ExportFile');
  answerDialog(prefix + 'report.csv');
  assertEqual(plugin.LBR_ExportReport('sim://device', '', 0), -1, 'a report must be a .txt file');
  assertEqual(fileSize(prefix + 'report.csv'), -1);

  // The import sends the chosen file; one that cannot be read is told.
  answerDialog(config);
  assertEqual(plugin.LBR_ImportDeviceConfig('sim://device', '', ''), 0);
  assertEqual(plugin.LBR_GetIpcImportErrorInfo(), '');
  answerDialog(prefix + 'missing.xls');
  assertEqual(plugin.LBR_ImportDeviceConfig('sim://device', '', ''), -1);
  assertEqual(plugin.LBR_GetLastError(), 1009, 'the engine could not read the file');
  assertEqual(plugin.LBR_GetIpcImportErrorInfo(), 'cannot read the file ' + prefix + 'missing.xls');

  answerDialog(home);
  assertEqual(plugin.LBR_OpenFileBrowser(0, home), home);
  assertEqual(lastRequest().form, form);

  // The upload without a file sends the chosen one.
  answerDialog(log);
  var received = httpRequests().length;
  assertEqual(plugin.LBR_StartAsynUpload(server, '', '', '', 0), 0);
  setClock('real');
  assert(waitFor(function () { return httpRequests().length > received; }, 20), 'the upload arrived');
  setClock('virtual');
  var upload = httpRequests()[received];
  assertEqual(upload.method, 'PUT');
  assertEqual(upload.body, 'MX_ExportDeviceLog sim://device\n', 'the chosen file was sent');
  assertEqual(plugin.LBR_StopAsynUpload(), 0);

  // Cancels are no errors.
  answerDialog(null);
  var code = plugin.LBR_GetLastError();
  assertEqual(plugin.LBR_ExportDeviceLog('sim://device'), 1);
  assertEqual(plugin.LBR_ImportDeviceConfig('sim://device', '', ''), 1);
  assertEqual(plugin.LBR_OpenFileBrowser(1, ''), '');
  assertEqual(plugin.LBR_StartAsynUpload(server, '', '', '', 0), -1);
  assertEqual(plugin.LBR_GetLastError(), code, 'the cancels left the code as it was');
  if (inClient) {
    [{ client: 'exit' }, { client: 'closePipe' }, { client: 'body', body: '<R><Path>/x</Path></R>' },
     { client: 'dataLength', dataLength: 4, body: '<R><FilePath>/x</FilePath></R>' }].forEach(function (client) {
      answerDialog(client);
      assertEqual(plugin.LBR_ExportFile('sim://device', 'a', 'b', 1, 2), 1, 'a client that ' + client.client);
    });
  }

  // Only an existing folder opens, as given.
  var opened = openedFolders().length;
  assertEqual(plugin.LBR_OpenDirectory(home), 0);
  assertEqual(plugin.LBR_OpenDirectory(home + '/missing; touch ran'), 0);
  assertEqual(openedFolders().slice(opened).join('|'), home);

  // The encryption texts round trip through the engine's key, which nobody logs.
  engine.clearCalls();
  assertEqual(plugin.LBR_SetSecretKey(1, 'page key'), 0);
  assertEqual(plugin.LBR_SetOriginalString('secret text', true, ''), 0);
  var cipher = plugin.LBR_GetEncryptString(0);
  assert(cipher !== '' && cipher.indexOf('secret') < 0, 'encrypted: ' + cipher);
  assertEqual(plugin.LBR_GetDecryptString(0, false, cipher), 'secret text');
  engine.calls().forEach(function (call) {
    assert(call.indexOf('secret text') < 0 && call.indexOf('page key') < 0, 'no secret in the log: ' + call);
  });
  assert(plugin.LBR_GetInfo(0).indexOf('<NetworkInfo>') >= 0, 'the network text: ' + plugin.LBR_GetInfo(0));
  assertEqual(plugin.LBR_GetInfo(1), '');

  var forms = dialogRequests().slice(asked).map(function (request) { return request.form; });
  if (!inClient) assertEqual(forms.indexOf('client'), -1, 'without Safari no dialog runs in the client');
  destroy(plugin);
}

checkAgent(safari, true);
checkAgent(firefox, false);
