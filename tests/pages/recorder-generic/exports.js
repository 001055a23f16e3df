// The device exports of the recorder and generic editions end to end, with the dialogs in the
// dialog client (Safari) and in the browser's process: the chosen name's suffix types a log or
// report (.txt 0, .xls 1, in any letter case) and another suffix exports nothing without a code, a
// cancel gives 1, a folder on a volume without room 602; a configuration may have any name, and a
// path from the page is only suggested, in the browser's process. The generic edition has no
// report export.

// The generic edition's first layout selects window 0 and tells the page.
function GetSelectWndInfo(text) {}

var firefox = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10.9; rv:50.0) Gecko/20100101 Firefox/50.0';
var hasReport = defaultBundle === 'RecorderPlugin';
// A folder whose volume has no free bytes.
var full = '/proc';

function exportCalls() {
  return engine.calls().filter(function (call) { return call.indexOf('MX_Export') === 0; });
}
function textOf(path) {
  return String.fromCharCode.apply(null, fileBytes(path, 4096));
}

function checkAgent(agent, inClient) {
  userAgent(agent);
  var plugin = embed({});
  var home = /<DownloadPath>([^<]*)\/Web\/DownloadFiles<\/DownloadPath>/.exec(plugin.LBR_GetLocalConfig())[1];
  var pagePath = home + '/page.cfg';
  var runs = {
    log: function () { return plugin.LBR_ExportDeviceLog('sim://device'); },
    report: function () { return plugin.LBR_ExportReport('sim://device', 'report.txt', 0); },
    config: function () { return plugin.LBR_ExportDeviceConfig('sim://device', 'cfg', ''); },
    pagePath: function () { return plugin.LBR_ExportDeviceConfig('sim://device', 'cfg', pagePath); }
  };
  var logTypes = 'txt,xls';
  // chosen: a name in the home folder, a path, or null to cancel; call: the engine's call with
  // PATH for the chosen path (none when absent); code: the last error after it (5, set by an
  // export without an address before each case, when absent).
  var cases = [
    { run: 'log', chosen: 'a.txt', result: 0, call: 'MX_ExportDeviceLog("sim://device", "PATH", 0)' },
    { run: 'log', chosen: 'A.XLS', result: 0, call: 'MX_ExportDeviceLog("sim://device", "PATH", 1)' },
    { run: 'log', chosen: 'a.csv', result: -1 },
    { run: 'log', chosen: null, result: 1 },
    { run: 'log', chosen: full + '/a.txt', result: -1, code: 602 },
    { run: 'report', chosen: 'report.xls', result: 0, call: 'MX_ExportReport("sim://device", "PATH", 1)' },
    { run: 'report', chosen: 'report.csv', result: -1 },
    { run: 'config', chosen: 'config.bin', result: 0, call: 'MX_ExportDeviceConfig("sim://device", "cfg", "PATH")' },
    { run: 'config', chosen: null, result: 1 },
    { run: 'config', chosen: full + '/config.xls', result: -1, code: 602 },
    { run: 'pagePath', chosen: 'chosen.cfg', result: 0,
      call: 'MX_ExportDeviceConfig("sim://device", "cfg", "PATH")' }
  ];
  var dialogs = {
    log: { types: logTypes, name: '' },
    report: { types: logTypes, name: 'report.txt' },
    config: { types: '', name: '' },
    pagePath: { types: '', name: pagePath, inProcess: true }
  };

  cases.forEach(function (c) {
    if (c.run === 'report' && !hasReport) return;
    var what = c.run + ' ' + c.chosen + ' (' + agent + ')';
    var path = c.chosen === null || c.chosen.charAt(0) === '/' ? c.chosen : home + '/' + c.chosen;
    assertEqual(plugin.LBR_ExportDeviceLog(''), -1, 'no address');
    engine.clearCalls();
    answerDialog(path);
    var asked = dialogRequests().length;

    assertEqual(runs[c.run](), c.result, what);
    assertEqual(plugin.LBR_GetLastError(), c.code === undefined ? 5 : c.code, what + ': the code');
    var calls = exportCalls();
    if (c.call) {
      assertEqual(calls.join('|'), c.call.replace('PATH', path), what + ': the engine call');
      var engineFunction = c.call.substring(0, c.call.indexOf('('));
      assertEqual(textOf(path), engineFunction + ' sim://device\n', what + ': the file');
    } else {
      assertEqual(calls.length, 0, what + ': nothing exported');
      if (path !== null) assertEqual(fileSize(path), -1, what + ': no file');
    }

    var requests = dialogRequests().slice(asked);
    assertEqual(requests.length, 1, what + ': one dialog');
    var dialog = dialogs[c.run];
    if (inClient && !dialog.inProcess) {
      assertEqual(requests[0].form, 'client', what);
      var list = dialog.types === '' ? '' : '<FileTypeList><FileType>' +
          dialog.types.split(',').join('</FileType><FileType>') + '</FileType></FileTypeList>';
      assertEqual(requests[0].arguments[2].indexOf('<FileType>') >= 0, list !== '', what + ': types offered');
      assert(requests[0].arguments[2].indexOf(list) >= 0, what + ': ' + requests[0].arguments[2]);
    } else {
      assertEqual(requests[0].form, 'panel', what);
      assertEqual(requests[0].types.join(','), dialog.types, what + ': types offered');
      assertEqual(requests[0].name, dialog.name, what + ': the name suggested');
    }
  });
  assertEqual(fileSize(pagePath), -1, 'the page\'s path was only suggested');
  destroy(plugin);
}

checkAgent(userAgent(), true);
checkAgent(firefox, false);
